// Files on Windows: a save replaces a file that is there, names are UTF-8 inside and UTF-16 for
// the system, and the bytes go as they are.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/files/windows/utf16.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

// The iterator promises no order, so a comparison with a fixed string is reliable only for a
// single entry.
std::string Names() {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::u16string name = entry.path().filename().u16string();
    names += (names.empty() ? "" : " ") + Utf8FromUtf16(name);
  }
  return names;
}

std::string BytesOf(const std::wstring& name) {
  // Text mode would turn "\r\n" into "\n" and hide a changed line end.
  std::ifstream file(std::filesystem::path(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(WindowsFilesTest, ASaveReplacesTheFileThatIsThereAndLeavesNothingBeside) {
  testing::TemporaryDirectory directory;
  // The old content is longer than either save, so a write that did not shorten the file would
  // leave a tail.
  std::ofstream("EKR1", std::ios::binary) << "the picture of an earlier run";
  ASSERT_EQ(WriteWholeFile("EKR1", "first\n"), FileError::kOk);
  ASSERT_EQ(WriteWholeFile("EKR1", "second\r\n"), FileError::kOk);
  EXPECT_EQ(BytesOf(L"EKR1"), "second\r\n");
  EXPECT_EQ(Names(), "EKR1");
}

TEST(WindowsFilesTest, AReadOnlyFileOrAFolderIsNotReplaced) {
  testing::TemporaryDirectory directory;
  std::ofstream("EKR1", std::ios::binary) << "kept";
  SetFileAttributesW(L"EKR1", FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(WriteWholeFile("EKR1", "new"), FileError::kAccessDenied);
  EXPECT_EQ(BytesOf(L"EKR1"), "kept");
  // Windows does not delete a file while it is read-only, so the attribute is taken off again.
  SetFileAttributesW(L"EKR1", FILE_ATTRIBUTE_NORMAL);
  std::filesystem::create_directory("EKR2");
  EXPECT_EQ(WriteWholeFile("EKR2", "new"), FileError::kAccessDenied);
  std::string bytes;
  EXPECT_EQ(ReadWholeFile("EKR2", bytes), FileError::kAccessDenied);
  // EKR3 was never created, which tells a missing file from a refused one.
  EXPECT_EQ(ReadWholeFile("EKR3", bytes), FileError::kNotFound);
}

TEST(WindowsFilesTest, UnicodeNamesTravelAsUtf16) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // Each pair is checked both ways. U+1F600 less 0x10000 is 0xF600, whose upper and lower ten bits
  // give D83D and DE00. The lone surrogate keeps a three-byte form, so such a name survives the
  // round trip.
  const Case cases[] = {
      {"EKR1", u"EKR1"},
      {"\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB8.csv", u"\u0442\u043E\u0447\u043A\u0438.csv"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},            // outside the basic plane: a surrogate pair
      {"\xED\xA0\x80x", std::u16string{0xD800, u'x'}},  // a lone surrogate of a file name
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Utf16FromUtf8(each.utf8), each.utf16) << each.utf8;
    EXPECT_EQ(Utf8FromUtf16(each.utf16), each.utf8) << each.utf8;
  }
  // 0xFF never occurs in UTF-8 and 0xD0 lacks its second byte; each becomes one U+FFFD. This loses
  // the bytes, so it is checked one way only. The literal is split because "b" would count as a
  // hex digit of the escape.
  EXPECT_EQ(Utf16FromUtf8("a\xFF"
                          "b\xD0"),
            u"a\uFFFDb\uFFFD");

  testing::TemporaryDirectory directory;
  const std::string name = cases[1].utf8;
  ASSERT_EQ(WriteWholeFile(name, "0;0\n"), FileError::kOk);
  // Reading by the wide name shows what the file is really called on disk, without the conversion
  // under test.
  EXPECT_EQ(BytesOf(L"\u0442\u043E\u0447\u043A\u0438.csv"), "0;0\n");
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(name, bytes), FileError::kOk);
  EXPECT_EQ(bytes, "0;0\n");
  const int fd = OpenFile(name, O_RDONLY);
  EXPECT_GE(fd, 0);
  if (fd >= 0) close(fd);
}

}  // namespace
}  // namespace slau
