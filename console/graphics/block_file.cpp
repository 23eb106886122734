/*
 * Writes and reads a block of bytes behind a small header, building or taking in the whole file as
 * one string so that the platform is called once for each operation. Platform errors end in
 * FatalError, while a short or damaged file only lowers the number of bytes loaded.
 */
#include "console/graphics/block_file.h"

#include <algorithm>
#include <cstring>

#include "console/platform.h"
#include "console/runtime_error.h"

namespace slau {
namespace {

void AppendWord(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

}  // namespace

void SaveBlockFile(Platform& platform, const std::string& name, std::uint16_t offset,
                   std::string_view bytes) {
  // The length field has 16 bits; a larger size would be cut by the cast below and no longer match
  // the data.
  if (bytes.size() > 0xFFFF) FatalError(kIllegalFunctionCall, "SaveBlockFile");
  std::string file;
  file.reserve(kBlockFileHeaderBytes + bytes.size());
  file += static_cast<char>(kBlockFileMark);
  AppendWord(file, kBlockFileSegment);
  AppendWord(file, offset);
  AppendWord(file, static_cast<std::uint16_t>(bytes.size()));
  file += bytes;
  switch (platform.WriteFile(name, file)) {
    case FileError::kOk:
      return;
    case FileError::kDiskFull:
      FatalError(kDiskFull, "SaveBlockFile");
    default:
      FatalError(kPathFileAccessError, "SaveBlockFile");
  }
}

std::size_t LoadBlockFile(Platform& platform, const std::string& name, std::uint8_t* destination,
                          std::size_t capacity) {
  std::string file;
  switch (platform.ReadFile(name, file)) {
    case FileError::kOk:
      break;
    case FileError::kNotFound:
      FatalError(kFileNotFound, "LoadBlockFile");
    default:
      FatalError(kPathFileAccessError, "LoadBlockFile");
  }
  // Without this check the subtraction below would wrap round to a huge count. The destination is
  // left untouched.
  if (file.size() < kBlockFileHeaderBytes) return 0;
  const std::size_t announced =
      static_cast<std::uint8_t>(file[5]) | static_cast<std::uint8_t>(file[6]) << 8;
  // A header that announces 100 bytes in a 57-byte file gives 50, or 40 when capacity is 40.
  const std::size_t count = std::min({announced, file.size() - kBlockFileHeaderBytes, capacity});
  std::memcpy(destination, file.data() + kBlockFileHeaderBytes, count);
  return count;
}

}  // namespace slau
