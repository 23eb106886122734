/*
 * Tests the way from a frame of colour numbers to window pixels: PlaceFrame picks scale and
 * offset, ChangedRect bounds what differs between two frames, and ScaleIntoTarget writes a part of
 * the frame at its placement. The writing tests use a pixel buffer surrounded by guard values, so
 * a write outside the window shows up as a changed guard. A patterned frame reveals pixels taken
 * from the wrong place.
 */
#include "platform/window/window_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace slau {
namespace {

TEST(WindowScaling, TheFrameTakesTheLargestWholeFactorThatFitsCentred) {
  const struct {
    int width, height;
    FramePlacement expected;
  } cases[] = {
      {1280, 800, {2, 0, 0}},      {640, 400, {1, 0, 0}},
      {1279, 800, {1, 319, 200}},  // one pixel short of 2x
      {1920, 1080, {2, 320, 140}}, {2000, 1300, {3, 40, 50}},
      {3000, 800, {2, 860, 0}},   // the aspect is kept: the height decides
      {500, 300, {1, -70, -50}},  // smaller than the frame: clipped, never shrunk
  };
  for (const auto& c : cases) {
    // For 1920x1080 the width allows 3 and the height 2, so the scale is 2 and the margins are
    // (1920 - 1280) / 2 = 320 and (1080 - 800) / 2 = 140. At 500x300 the scale stays 1 and the
    // same sum gives negative offsets: (500 - 640) / 2 = -70.
    const FramePlacement placement = PlaceFrame(c.width, c.height);
    EXPECT_EQ(placement.scale, c.expected.scale) << c.width << "x" << c.height;
    EXPECT_EQ(placement.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(placement.y, c.expected.y) << c.width << "x" << c.height;
  }
}

TEST(WindowScaling, TheChangedRectangleHoldsEveryChangedPixel) {
  Frame before;
  Frame after;
  EXPECT_FALSE(ChangedRect(before, after));
  after.colours[10 * kFrameWidth + 20] = 3;
  EXPECT_EQ(ChangedRect(before, after), (FrameRect{20, 10, 1, 1}));
  after.colours[399 * kFrameWidth + 5] = 7;
  after.colours[200 * kFrameWidth + 639] = 7;
  // The three changed pixels span columns 5 to 639 and rows 10 to 399, both ends included: 635
  // wide, 390 high. No single pixel touches all four sides.
  EXPECT_EQ(ChangedRect(before, after), (FrameRect{5, 10, 635, 390}));
}

// A target of 4-byte pixels with a border of guard values around it.
struct GuardedTarget {
  static constexpr std::uint32_t kGuard = 0xDEADBEEF;
  static constexpr int kBorder = 8;
  // The target points into this object's own vector, so a copy of the struct would still write to
  // the pixels of the original.
  GuardedTarget(int width, int height)
      : width(width),
        height(height),
        pixels(static_cast<std::size_t>(width + 2 * kBorder) * (height + 2 * kBorder), kGuard) {
    // Window pixel (0, 0) lies behind eight border rows and eight border columns. The pitch is in
    // bytes and spans the borders too, so stepping down a row stays in the same column.
    target.pixels = &pixels[kBorder * Stride() + kBorder];
    target.pitch = Stride() * 4;
    target.bytes_per_pixel = 4;
    target.width = width;
    target.height = height;
    // Values 0x100 to 0x10F keep the sixteen colours distinct from each other and from the guard.
    for (int colour = 0; colour < 16; ++colour) target.pixel_values[colour] = 0x100 + colour;
  }
  int Stride() const { return width + 2 * kBorder; }
  // Takes coordinates from -8 up to width + 7 or height + 7, which lets tests read the border as
  // well.
  std::uint32_t At(int x, int y) const { return pixels[(y + kBorder) * Stride() + x + kBorder]; }
  bool GuardsIntact() const {
    for (int y = -kBorder; y < height + kBorder; ++y) {
      for (int x = -kBorder; x < width + kBorder; ++x) {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        if (!inside && At(x, y) != kGuard) return false;
      }
    }
    return true;
  }
  int width, height;
  std::vector<std::uint32_t> pixels;
  PixelTarget target;
};

Frame PatternFrame() {
  Frame frame;
  for (int y = 0; y < kFrameHeight; ++y) {
    // One step right changes the colour by 7 and one step down by 3, modulo 16, so an image
    // shifted by one pixel either way matches nowhere.
    for (int x = 0; x < kFrameWidth; ++x) frame.colours[y * kFrameWidth + x] = (x * 7 + y * 3) % 16;
  }
  return frame;
}

TEST(WindowScaling, EachFramePixelBecomesASquareOfTheScale) {
  const Frame frame = PatternFrame();
  GuardedTarget window(1300, 820);
  const FramePlacement placement = PlaceFrame(window.width, window.height);
  ASSERT_EQ(placement.scale, 2);
  const FrameRect written = ScaleIntoTarget(frame, kWholeFrame, placement, window.target);
  EXPECT_EQ(written, (FrameRect{10, 10, 1280, 800}));
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(window.At(10 + x, 10 + y), 0x100u + frame.At(x / 2, y / 2)) << x << "," << y;
    }
  }
  EXPECT_EQ(window.At(9, 10), GuardedTarget::kGuard);  // the margin is left to the caller
  EXPECT_TRUE(window.GuardsIntact());
}

TEST(WindowScaling, APartIsWrittenAloneAndClippedToTheWindow) {
  const Frame frame = PatternFrame();
  GuardedTarget window(1920, 1200);
  const FramePlacement placement = PlaceFrame(window.width, window.height);  // 3x at (0, 0)
  // At 3x the part starts at (300, 150) and measures 24 by 48. Its last pixel, (323, 197), comes
  // from frame pixel (107, 65), and the columns on either side must keep their guards.
  const FrameRect written = ScaleIntoTarget(frame, {100, 50, 8, 16}, placement, window.target);
  EXPECT_EQ(written, (FrameRect{300, 150, 24, 48}));
  EXPECT_EQ(window.At(300, 150), 0x100u + frame.At(100, 50));
  EXPECT_EQ(window.At(323, 197), 0x100u + frame.At(107, 65));
  EXPECT_EQ(window.At(299, 150), GuardedTarget::kGuard);
  EXPECT_EQ(window.At(324, 150), GuardedTarget::kGuard);

  // The placement here is 1x at (-70, -50), so window pixel (0, 0) shows frame pixel (70, 50). The
  // frame's first 8x8 pixels would land in columns -70 to -63, wholly outside.
  GuardedTarget small(500, 300);
  const FrameRect clipped =
      ScaleIntoTarget(frame, kWholeFrame, PlaceFrame(small.width, small.height), small.target);
  EXPECT_EQ(clipped, (FrameRect{0, 0, 500, 300}));
  EXPECT_EQ(small.At(0, 0), 0x100u + frame.At(70, 50));
  EXPECT_TRUE(small.GuardsIntact());
  // A part wholly outside the window writes nothing.
  EXPECT_EQ(
      ScaleIntoTarget(frame, {0, 0, 8, 8}, PlaceFrame(small.width, small.height), small.target)
          .width,
      0);
}

}  // namespace
}  // namespace slau
