// A picture file is read only as far as a block file can reach: however long the file, reading
// it costs at most its header and 65 535 bytes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "console/platform.h"
#include "platform/files/posix_files.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

TEST(FileReadLimitTest, AHugeFileIsReadOnlyAsFarAsABlockFileReaches) {
  testing::TemporaryDirectory directory;
  {
    std::ofstream file("EKR2", std::ios::binary);
    file << "\xFD" << std::string(kMostFileBytes + 10, 'x');
  }
  ASSERT_EQ(truncate("EKR2", 4LL << 30), 0);  // 4 GiB, sparse: it costs the disk nothing
  std::string bytes;
  ASSERT_EQ(ReadWholeFile("EKR2", bytes), FileError::kOk);
  EXPECT_EQ(bytes.size(), kMostFileBytes);
  EXPECT_EQ(bytes.substr(0, 2), "\xFDx");
  EXPECT_EQ(bytes.back(), 'x');
}

}  // namespace
}  // namespace slau
