#pragma once
// Block files: one block of bytes behind a 7-byte header (the mark FDh, then the segment, the
// offset and the number of data bytes n as 16-bit words, low byte first); 7 + n bytes long.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace slau {

class Platform;

inline constexpr std::uint8_t kBlockFileMark = 0xFD;
inline constexpr std::size_t kBlockFileHeaderBytes = 7;
// The segment field records where a block lay in memory; this program has no segments.
inline constexpr std::uint16_t kBlockFileSegment = 0;

inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kPathFileAccessError = "Path/File access error";
inline constexpr std::string_view kDiskFull = "Disk full";

// Creates the file, or empties it, and writes the header and the bytes. A file that cannot be
// created or opened raises "Path/File access error"; one that cannot take every byte, "Disk full".
void SaveBlockFile(Platform& platform, const std::string& name, std::uint16_t offset,
                   std::string_view bytes);

// Reads the file's header and stores its first n data bytes, but never more than capacity, at
// destination; returns how many it stored. Only the length field counts: a file without the
// mark loads the same way, and one that ends early gives only the bytes that are there. A
// missing file raises "File not found"; one that cannot be read, "Path/File access error".
std::size_t LoadBlockFile(Platform& platform, const std::string& name, std::uint8_t* destination,
                          std::size_t capacity);

}  // namespace slau
