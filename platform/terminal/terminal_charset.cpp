#include "platform/terminal/terminal_charset.h"

#include <langinfo.h>

#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string_view>

#include "console/text/cp866.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

bool NamesUtf8(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

// The locale name that decides LC_CTYPE, as setlocale(LC_CTYPE, "") reads the environment.
std::string_view EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

std::optional<std::string> Encode(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t count = std::wcrtomb(bytes, static_cast<wchar_t>(character), &state);
  if (count == static_cast<std::size_t>(-1) || count == 0) return std::nullopt;
  return std::string(bytes, count);
}

// The code page 866 characters the screens show: printable ASCII, the Russian letters and the
// light shade of the title banner.
bool ScreensShow(int code) {
  return (code >= 0x20 && code < 0x7F) || (code >= 0x80 && code <= 0xAF) ||
         (code >= 0xE0 && code <= 0xF1) || code == 0xB0;
}

// The quarters of a cell (upper left, upper right, lower left, lower right as bits 0..3) that
// the block elements U+2580..U+259F cover, rounded to whole quarters.
constexpr unsigned char kBlockQuarters[32] = {
    0x3, 0x0, 0xC, 0xC, 0xC, 0xC, 0xF, 0xF,  // upper half, lower eighths
    0xF, 0xF, 0xF, 0x5, 0x5, 0x5, 0x5, 0x0,  // full block, left eighths
    0xA, 0x0, 0x9, 0xF, 0x0, 0x0, 0x4, 0x8,  // right half, shades, upper and right eighth
    0x1, 0xD, 0x9, 0x7, 0xB, 0x2, 0x6, 0xE,  // quadrants
};

// Of the blocks with whole halves, the one that covers the quarters best.
std::optional<std::string> NearestBlock(char32_t character) {
  const unsigned char wanted = kBlockQuarters[character - 0x2580];
  constexpr std::pair<char32_t, unsigned char> kHalves[] = {{U' ', 0x0},      {U'\u2580', 0x3},
                                                            {U'\u2584', 0xC}, {U'\u258C', 0x5},
                                                            {U'\u2590', 0xA}, {U'\u2588', 0xF}};
  std::optional<std::string> best;
  int best_errors = 5;
  for (const auto& [half, quarters] : kHalves) {
    const int errors = __builtin_popcount(static_cast<unsigned>(wanted ^ quarters));
    if (errors >= best_errors) continue;
    if (auto bytes = Encode(half)) {
      best = std::move(bytes);
      best_errors = errors;
    }
  }
  return best;
}

}  // namespace

std::string EncodeForTerminal(char32_t character) {
  if (auto bytes = Encode(character)) return *bytes;
  if (character >= 0x2580 && character <= 0x259F) {
    if (auto bytes = NearestBlock(character)) return *bytes;
  }
  if (character == U'\u2571') return "/";
  if (character == U'\u2572') return "\\";
  if (character == U'\u00D7') return "x";
  return "?";
}

std::optional<TerminalCharset> TakeTerminalCharset(std::string& error) {
  const std::string_view wanted = EnvironmentLocale();
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    // Not installed: a UTF-8 name still tells what the terminal expects.
    if (!NamesUtf8(wanted) || (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr &&
                               std::setlocale(LC_CTYPE, "C.utf8") == nullptr)) {
      error = messages::LocaleNotInstalled(wanted);
      return std::nullopt;
    }
  }
  TerminalCharset charset;
  charset.name = nl_langinfo(CODESET);
  const auto refuse = [&](std::string message) {
    error = std::move(message);
    return std::nullopt;
  };
  charset.input.utf8 = NamesUtf8(charset.name);
  if (!charset.input.utf8 && MB_CUR_MAX > 1)
    return refuse(messages::LocaleNotSupported(wanted, charset.name));
  for (int code = 0; code < 256; ++code) {
    if (ScreensShow(code) && !Encode(kCp866Glyphs[code])) {
      return refuse(messages::LocaleCannotShowRussian(wanted, charset.name));
    }
  }
  if (!charset.input.utf8) {
    for (int byte = 0x80; byte < 0x100; ++byte) {
      const char one = static_cast<char>(byte);
      wchar_t character = 0;
      std::mbstate_t state{};
      if (std::mbrtowc(&character, &one, 1, &state) == 1) {
        charset.input.upper_half[byte - 0x80] = static_cast<char32_t>(character);
      }
    }
  }
  return charset;
}

}  // namespace slau
