#pragma once
// The saved graph picture: three strips of 66 pixel rows, the bottom one in the file EKR1, the
// middle one in EKR2 and the top one in the image buffer in memory.

#include <cstddef>

#include "console/graphics/picture.h"

namespace slau {

class Console;

inline constexpr std::size_t kImageBufferCapacity = 21204;

// Program-wide: the image buffer is zero when the process starts and keeps its content while the
// approximation program is not running.
struct SavedPictures {
  PictureBuffer ImageBuffer{kImageBufferCapacity};
};

enum class GraphPictureMode {
  kSave,       // saves the picture on the graphics screen
  kShowSaved,  // shows the saved picture again on a fresh graphics screen whose colour 0 shows cyan
};

void GraphPicture(Console& console, SavedPictures& pictures, GraphPictureMode mode);

}  // namespace slau
