// Any bytes as the file of --points (first byte even) or --system (odd). Either the keys come
// out, and then they go from the main menu into the table and type only numbers the fields
// take, none longer than a single ever needs (14 keys); or the file is refused with one line
// that holds no control character. Nothing in between: a refusal adds no key.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "console/numbers/number_parse.h"
#include "console/text/keys.h"
#include "fuzz/fuzz_check.h"
#include "platform/entry/entry_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool points = data[0] % 2 == 0;
  const int fd = memfd_create("entry", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, data + 1, size - 1) == static_cast<ssize_t>(size - 1));
  const std::string path = "/proc/self/fd/" + std::to_string(fd);

  slau::KeyQueue keys;
  std::string message;
  const bool read = points ? slau::AddPointsFileKeys(path, keys, message)
                           : slau::AddSystemFileKeys(path, keys, message);
  close(fd);
  if (!read) {
    FUZZ_CHECK(keys.Empty());
    FUZZ_CHECK(!message.empty());
    for (const char c : message) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    return 0;
  }

  FUZZ_CHECK(keys.Pop() == (points ? slau::kDownKey : slau::kEnterKey));
  if (points) FUZZ_CHECK(keys.Pop() == slau::kEnterKey);
  std::size_t numbers = 0;
  std::string number;
  while (!keys.Empty()) {
    const slau::Text key = keys.Pop();
    if (key == slau::kEndKey) {
      FUZZ_CHECK(points && keys.Empty());
      break;
    }
    if (key == slau::kEnterKey) {
      FUZZ_CHECK(!number.empty() && number.size() <= 14);
      const float value = slau::ParseNumber(number);
      FUZZ_CHECK(value == value);
      number.clear();
      ++numbers;
      continue;
    }
    // Of the field's characters, the shortest texts need no slash.
    FUZZ_CHECK(key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '-' ||
                                   key[0] == '.' || key[0] == 'E'));
    number += key;
  }
  FUZZ_CHECK(number.empty());
  if (points) {
    FUZZ_CHECK(numbers % 2 == 0 && numbers >= 2 && numbers <= 2 * 48);
  } else {
    // The order, then N (N + 1) numbers.
    bool fits = false;
    for (std::size_t order = 1; order <= 10; ++order)
      fits = fits || numbers == 1 + order * (order + 1);
    FUZZ_CHECK(fits);
  }
  return 0;
}
