// The messages' catalogue of a build without gettext (Windows): the catalogues of po/ are
// compiled into the program, and the user's language of the user interface picks one.

#include <windows.h>

#include <memory>

#include "platform/messages/translation.h"
#include "platform/messages/windows/po_catalogue.h"

namespace slau {

// The text of po/ru.po, compiled in.
extern const char kRussianCatalogue[];

namespace {

std::unique_ptr<PoCatalogue>& Catalogue() {
  static std::unique_ptr<PoCatalogue> catalogue;
  return catalogue;
}

}  // namespace

void SetUpTranslation(const std::string& /*locale_directory*/) {
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN) {
    Catalogue() = std::make_unique<PoCatalogue>(kRussianCatalogue);
  }
}

const char* Translated(const char* message) {
  const char* found = Catalogue() ? Catalogue()->Find(message) : nullptr;
  return found ? found : message;
}

const char* TranslatedCount(const char* one, const char* many, unsigned long count) {
  const char* found = Catalogue() ? Catalogue()->FindCount(one, count) : nullptr;
  return found ? found : count == 1 ? one : many;
}

}  // namespace slau
