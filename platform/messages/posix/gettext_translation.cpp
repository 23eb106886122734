// The messages' catalogue of the C library's gettext.

#include "platform/messages/translation.h"

#include <clocale>

#if __has_include(<libintl.h>)
#include <libintl.h>
#define SLAU_HAS_GETTEXT 1
#else
#define SLAU_HAS_GETTEXT 0
#endif

namespace slau {
namespace {

constexpr const char kDomain[] = "slau";

}  // namespace

void SetUpTranslation(const std::string& locale_directory) {
  // Only these two categories: the others would change how the C library writes and reads
  // numbers, which the program's files and screens must not follow.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
#if SLAU_HAS_GETTEXT
  if (!locale_directory.empty()) bindtextdomain(kDomain, locale_directory.c_str());
  textdomain(kDomain);
#else
  (void)locale_directory;
#endif
}

const char* Translated(const char* message) {
#if SLAU_HAS_GETTEXT
  return dgettext(kDomain, message);
#else
  return message;
#endif
}

const char* TranslatedCount(const char* one, const char* many, unsigned long count) {
#if SLAU_HAS_GETTEXT
  return dngettext(kDomain, one, many, count);
#else
  return count == 1 ? one : many;
#endif
}

}  // namespace slau
