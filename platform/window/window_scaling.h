#pragma once
// The frame in the window: a whole scale factor that fits it, centred with black around it, and
// the copying of a changed part of the frame into the window's pixels, nearest-neighbour.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/frame/display_frame.h"

namespace slau {

inline constexpr int kDefaultScale = 2;

struct FramePlacement {
  int scale = 1;
  int x = 0;  // the frame's top-left pixel in the window; negative when the window is smaller
  int y = 0;
};

// The largest whole factor (at least 1) at which the frame fits a window of this size.
FramePlacement PlaceFrame(int window_width, int window_height);

struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const FrameRect&) const = default;
};

inline constexpr FrameRect kWholeFrame{0, 0, kFrameWidth, kFrameHeight};

// The smallest rectangle that holds every pixel that differs; nullopt when none does.
std::optional<FrameRect> ChangedRect(const Frame& before, const Frame& after);

// Window pixels of any format of 1 to 4 bytes per pixel; pixel_values holds the value of each
// colour number in that format.
struct PixelTarget {
  void* pixels = nullptr;
  int pitch = 0;  // bytes per row
  int bytes_per_pixel = 4;
  int width = 0;
  int height = 0;
  std::array<std::uint32_t, 16> pixel_values{};
};

// Writes the part of the frame into the target at the placement, clipped to the target; returns
// the window rectangle that was written (width 0 when none).
FrameRect ScaleIntoTarget(const Frame& frame, FrameRect part, FramePlacement placement,
                          const PixelTarget& target);

}  // namespace slau
