/*
 * Checks that screen rectangles can be captured into a buffer and put back by exclusive or, and
 * that blocks of bytes can be saved to and loaded from files. The picture tests draw with known
 * colours, inspect the buffer bit by bit and then compare the screen after the put. The block file
 * tests write or read the raw file themselves, so each direction is checked against the byte
 * layout and not against the other. Errors are turned into their message text, with an empty
 * string for success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "console/graphics/block_file.h"
#include "console/graphics/drawing.h"
#include "console/graphics/picture.h"
#include "console/runtime_error.h"
#include "console/text/console.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temporary_directory.h"

namespace slau {
namespace {

// Only RuntimeError is turned into text; another exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& error) {
    return error.message;
  }
  return "";
}

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override { console_.EnterGraphicsMode(); }
  // Every colour number in rows 0..65, in a pattern that differs from pixel to pixel.
  void DrawPattern() {
    // The 66 rows match the height of the full-width strip that the tests capture, so the rest of
    // the screen stays 0 and whole screens can be compared.
    for (int y = 0; y < 66; ++y) {
      for (int x = 0; x < 640; ++x) SetPoint(console_, x, y, (x * 7 + y * 3 + x / 9) % 16);
    }
  }
  // Not const, because one test writes the saved pixels back through it.
  Display& display() { return console_.display(); }

  HeadlessPlatform platform_;
  Console console_{platform_};
};

TEST_F(PictureTest, CaptureWritesWidthHeightAndPlaneRows) {
  SetPoint(console_, 0, 0, 5);      // planes 0 and 2
  SetPoint(console_, 9, 0, 8);      // plane 3
  SetPoint(console_, 639, 65, 15);  // all four planes, last byte of the last row
  // 80 bytes more than the picture needs: a capture may leave part of the buffer unused.
  PictureBuffer buffer(21204);
  CapturePicture(console_, 0, 0, 639, 65, buffer);
  // A row takes 640 / 8 = 80 bytes in each of four planes, so 4 header bytes + 66 * 320 = 21124.
  EXPECT_EQ(PictureBytes(640, 66), 21124u);
  const std::uint8_t* bytes = buffer.data();
  // Width and height are 16-bit numbers, low byte first: 0x0280 is 640.
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0x80, 0x02, 66, 0}));
  EXPECT_EQ(buffer.Width(), 640);
  EXPECT_EQ(buffer.Height(), 66);
  const std::uint8_t* row0 = bytes + 4;
  EXPECT_EQ(row0[0], 0x80);        // plane 0, pixel 0
  EXPECT_EQ(row0[80], 0x00);       // plane 1
  EXPECT_EQ(row0[160], 0x80);      // plane 2
  // The leftmost pixel is the highest bit of a byte, so pixel 9 is in byte 1 under 0x80 >> 1 =
  // 0x40. Plane 3 starts 3 * 80 bytes into the row.
  EXPECT_EQ(row0[240 + 1], 0x40);  // plane 3, pixel 9
  const std::uint8_t* row65 = bytes + 4 + 65 * 320;
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(row65[plane * 80 + 79], 0x01) << plane;
  int set_bits = 0;
  for (std::size_t i = 4; i < 21124; ++i) set_bits += __builtin_popcount(bytes[i]);
  // Colours 5, 8 and 15 have 2, 1 and 4 bits set, so a total of 7 means that no other bit of the
  // picture is set.
  EXPECT_EQ(set_bits, 2 + 1 + 4);
}

TEST_F(PictureTest, ExclusiveOrPutRestoresACapturedStripAndASecondPutClearsIt) {
  DrawPattern();
  const Display drawn = display();
  PictureBuffer buffer(21204);
  CapturePicture(console_, 0, 0, 639, 65, buffer);
  console_.EnterGraphicsMode();
  // On a screen of zeros exclusive or stores the picture itself; the second put combines each
  // value with itself and gives 0.
  PutPictureXor(console_, 0, 0, buffer);
  EXPECT_EQ(display().pixels, drawn.pixels);
  PutPictureXor(console_, 0, 0, buffer);
  for (const std::uint8_t pixel : display().pixels) ASSERT_EQ(pixel, 0);
  // Put elsewhere, over a coloured area, each pixel is combined plane by plane.
  FillBox(console_, 0, 100, 639, 165, 6);
  PutPictureXor(console_, 0, 100, buffer);
  // Screen row 130 is picture row 30, as the put starts at row 100. A picture value of 5 over
  // colour 6 shows as 5 ^ 6 = 3.
  for (int x = 0; x < 640; ++x) ASSERT_EQ(display().Pixel(x, 130), drawn.Pixel(x, 30) ^ 6) << x;
}

TEST_F(PictureTest, SmallRectanglesRoundUpToWholeBytes) {
  SetPoint(console_, 12, 40, 3);
  // Nine pixels need two bytes, so the buffer is 4 header bytes + 2 rows * 4 planes * 2 bytes =
  // 20, with none to spare.
  PictureBuffer buffer(4 + 2 * 4 * 2);
  CapturePicture(console_, 12, 40, 20, 41, buffer);  // 9 x 2 pixels: two bytes per plane row
  // Pixel (12, 40) is the picture's first, so it is the top bit of the first byte although x = 12
  // is not on a byte boundary. Colour 3 sets it in planes 0 and 1, whose rows start two bytes
  // apart.
  EXPECT_EQ(buffer.data()[4], 0x80);                 // plane 0
  EXPECT_EQ(buffer.data()[6], 0x80);                 // plane 1
  console_.EnterGraphicsMode();
  // The last position that fits: columns 631..639 and rows 198..199.
  PutPictureXor(console_, 631, 198, buffer);
  EXPECT_EQ(display().Pixel(631, 198), 3);
}

TEST_F(PictureTest, EveryPixelOfARectangleIsItsFourPlaneBitsAndComesBackWherePut) {
  DrawPattern();
  const Display drawn = display();
  const struct {
    // The widths lie on and around whole bytes, several left edges are not multiples of 8, and
    // some puts end exactly at the right or bottom edge. All the sources lie in the patterned rows
    // 0..65.
    int left, top, width, height, put_x, put_y;
  } rectangles[] = {{0, 0, 1, 1, 639, 199},  {3, 5, 7, 2, 100, 100},   {13, 1, 8, 3, 1, 150},
                    {21, 9, 9, 4, 630, 190}, {7, 30, 63, 5, 200, 120}, {600, 60, 40, 6, 0, 194}};
  for (const auto& r : rectangles) {
    SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height) + " at " +
                 std::to_string(r.left) + "," + std::to_string(r.top));
    PictureBuffer buffer(PictureBytes(r.width, r.height));
    CapturePicture(console_, r.left, r.top, r.left + r.width - 1, r.top + r.height - 1, buffer);
    const int row_bytes = (r.width + 7) / 8;
    for (int y = 0; y < r.height; ++y) {
      for (int plane = 0; plane < 4; ++plane) {
        const std::uint8_t* bytes = buffer.data() + 4 + (y * 4 + plane) * row_bytes;
        // Runs to the end of the last byte, past the width, so the unused bits are checked to be 0
        // as well. For 9 pixels that covers bits 9 to 15.
        for (int x = 0; x < 8 * row_bytes; ++x) {
          const bool bit = (bytes[x / 8] & (0x80 >> (x % 8))) != 0;
          const bool wanted =
              x < r.width && ((drawn.Pixel(r.left + x, r.top + y) >> plane) & 1) != 0;
          ASSERT_EQ(bit, wanted) << "pixel " << x << "," << y << " plane " << plane;
        }
      }
    }
    console_.EnterGraphicsMode();
    PutPictureXor(console_, r.put_x, r.put_y, buffer);
    // The whole screen is compared, so a put that spills outside its rectangle fails too.
    for (int y = 0; y < kGraphicsHeight; ++y) {
      for (int x = 0; x < kGraphicsWidth; ++x) {
        const bool inside =
            x >= r.put_x && x < r.put_x + r.width && y >= r.put_y && y < r.put_y + r.height;
        const int wanted = inside ? drawn.Pixel(r.left + x - r.put_x, r.top + y - r.put_y) : 0;
        ASSERT_EQ(display().Pixel(x, y), wanted) << x << "," << y;
      }
    }
    // The put was made on a cleared screen; the next rectangle has to be captured from the pattern
    // again.
    display().pixels = drawn.pixels;
  }
}

TEST_F(PictureTest, PicturesOffTheScreenOrTooBigForTheBufferAreIllegal) {
  PictureBuffer small(100);
  EXPECT_EQ(ErrorOf([&] { CapturePicture(console_, 0, 0, 639, 65, small); }),
            "Illegal function call");
  PictureBuffer buffer(21204);
  // Rows 150..200 go one past the last row, 199.
  EXPECT_EQ(ErrorOf([&] { CapturePicture(console_, 0, 150, 639, 200, buffer); }),
            "Illegal function call");
  CapturePicture(console_, 0, 0, 639, 65, buffer);
  EXPECT_EQ(ErrorOf([&] { PutPictureXor(console_, 1, 0, buffer); }), "Illegal function call");
  // 135 + 66 = 201 rows is one too many, while 134 + 66 = 200 just fits and raises nothing.
  EXPECT_EQ(ErrorOf([&] { PutPictureXor(console_, 0, 135, buffer); }), "Illegal function call");
  EXPECT_EQ(ErrorOf([&] { PutPictureXor(console_, 0, 134, buffer); }), "");
}

class BlockFileTest : public ::testing::Test {
 protected:
  static std::string FileBytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before it is loaded.
    std::ofstream(name, std::ios::binary) << bytes;
  }

  testing::TemporaryDirectory directory_;
  HeadlessPlatform platform_;
};

TEST_F(BlockFileTest, HeaderThenTheBytes) {
  // The length is given because the bytes contain a zero, at which a plain literal would end.
  SaveBlockFile(platform_, "BLOCK", 1748, std::string("\x01\x02\x03\x00\xff", 5));
  const std::string file = FileBytes("BLOCK");
  EXPECT_EQ(file.size(), 7u + 5u);
  EXPECT_EQ(file.substr(0, 1), "\xfd");
  // Both numbers are stored low byte first: 1748 is 0x06D4, hence D4 06. Bytes 1 and 2 of the
  // header are not checked.
  EXPECT_EQ(file.substr(3, 4), std::string("\xd4\x06\x05\x00", 4));  // offset 1748, n = 5
  EXPECT_EQ(file.substr(7), std::string("\x01\x02\x03\x00\xff", 5));
  SaveBlockFile(platform_, "BLOCK", 0, "");  // an existing file is emptied first
  EXPECT_EQ(FileBytes("BLOCK").size(), 7u);
}

TEST_F(BlockFileTest, LoadStoresTheAnnouncedBytesUpToTheCapacity) {
  struct Case {
    const char* what;
    std::string file;
    std::size_t capacity;
    std::string stored;  // what the destination holds afterwards; it starts as all '.'
  };
  // The count n = 6 is in the last two of the seven bytes. What gets stored is the smallest of n,
  // the capacity and the bytes that follow the header.
  const std::string header_n6("\xfd\x00\x00\xd4\x06\x06\x00", 7);
  const std::vector<Case> cases = {
      {"n below the capacity", header_n6 + "abcdef", 8, "abcdef.."},
      {"n equal to the capacity", header_n6 + "abcdef", 6, "abcdef.."},
      {"n above the capacity", header_n6 + "abcdef", 4, "abcd...."},
      {"bytes past n are not used", header_n6 + "abcdefgh", 8, "abcdef.."},
      {"shorter than announced", header_n6 + "abc", 8, "abc....."},
      {"shorter than the header", std::string("\xfd\x00\x00\xd4", 4), 8, "........"},
      {"without the mark", std::string("\x00\x12\x34\x00\x00\x03\x00", 7) + "xyz", 8, "xyz....."},
  };
  for (const Case& c : cases) {
    WriteBytes("IN", c.file);
    // Eight bytes long whatever capacity is passed, so a write past the capacity shows up as a
    // lost dot.
    std::string destination(8, '.');
    const std::size_t count = LoadBlockFile(
        platform_, "IN", reinterpret_cast<std::uint8_t*>(destination.data()), c.capacity);
    EXPECT_EQ(destination, c.stored) << c.what;
    // The expected count is the position of the first dot, 4 for "abcd....", so the file data of a
    // case must not contain a dot.
    EXPECT_EQ(count, c.stored.find('.') == std::string::npos ? 8 : c.stored.find('.')) << c.what;
  }
}

TEST_F(BlockFileTest, FileErrorsAreFatalWithTheirMessages) {
  std::uint8_t destination[4];
  EXPECT_EQ(ErrorOf([&] { LoadBlockFile(platform_, "MISSING", destination, 4); }),
            "File not found");
  std::filesystem::create_directory("FOLDER");
  EXPECT_EQ(ErrorOf([&] { LoadBlockFile(platform_, "FOLDER", destination, 4); }),
            "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { SaveBlockFile(platform_, "FOLDER", 0, "x"); }), "Path/File access error");
  // Missing parent directories give the access error and not "File not found".
  EXPECT_EQ(ErrorOf([&] { SaveBlockFile(platform_, "NO/SUCH/PLACE", 0, "x"); }),
            "Path/File access error");
  // Only a regular file will do: a device is refused even when it would take the bytes.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(ErrorOf([&] { SaveBlockFile(platform_, "/dev/full", 0, "x"); }),
              "Path/File access error");
  }
}

}  // namespace
}  // namespace slau
