// Any file bytes loaded into a destination of any capacity. The first input byte picks how the
// file is there (present, missing, unreadable), the next two the capacity; the rest are the file.
// The loader stores exactly the first n announced data bytes that the file holds, never more
// than the capacity, and touches nothing else; a file it cannot read raises the right error.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "console/graphics/block_file.h"
#include "console/runtime_error.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/memory_platform.h"

namespace {

constexpr std::uint8_t kUntouched = 0xA5;
const std::string kName = "EKR1";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int presence = data[0] % 4;  // 0, 1 present; 2 missing; 3 unreadable
  const std::size_t capacity = data[1] | data[2] << 8;
  const std::string file(reinterpret_cast<const char*>(data) + 3, size - 3);

  slau::testing::MemoryPlatform platform;
  if (presence <= 1) platform.files[kName] = file;
  if (presence == 3) platform.read_error = slau::FileError::kAccessDenied;

  // Exactly capacity bytes on the heap, so that AddressSanitizer sees a store past the end.
  const auto destination = std::make_unique<std::uint8_t[]>(capacity);
  std::memset(destination.get(), kUntouched, capacity);

  std::size_t stored = 0;
  try {
    stored = slau::LoadBlockFile(platform, kName, destination.get(), capacity);
  } catch (const slau::RuntimeError& error) {
    FUZZ_CHECK(presence >= 2);
    FUZZ_CHECK(error.message == (presence == 2 ? slau::kFileNotFound : slau::kPathFileAccessError));
    FUZZ_CHECK(std::all_of(destination.get(), destination.get() + capacity,
                           [](std::uint8_t b) { return b == kUntouched; }));
    return 0;
  }
  FUZZ_CHECK(presence <= 1);

  std::size_t expected = 0;
  if (file.size() >= slau::kBlockFileHeaderBytes) {
    const std::size_t announced =
        static_cast<std::uint8_t>(file[5]) | static_cast<std::uint8_t>(file[6]) << 8;
    expected = std::min({announced, file.size() - slau::kBlockFileHeaderBytes, capacity});
  }
  FUZZ_CHECK(stored == expected);
  FUZZ_CHECK(std::memcmp(destination.get(), file.data() + std::min(file.size(), std::size_t{7}),
                         stored) == 0);
  FUZZ_CHECK(std::all_of(destination.get() + stored, destination.get() + capacity,
                         [](std::uint8_t b) { return b == kUntouched; }));

  // A file saved with these bytes loads them back, as far as the capacity goes.
  const std::string_view block(file.data(), std::min(file.size(), std::size_t{0xFFFF}));
  slau::SaveBlockFile(platform, kName, 1748, block);
  FUZZ_CHECK(platform.files[kName].size() == slau::kBlockFileHeaderBytes + block.size());
  std::memset(destination.get(), kUntouched, capacity);
  stored = slau::LoadBlockFile(platform, kName, destination.get(), capacity);
  FUZZ_CHECK(stored == std::min(block.size(), capacity));
  FUZZ_CHECK(std::memcmp(destination.get(), block.data(), stored) == 0);
  return 0;
}
