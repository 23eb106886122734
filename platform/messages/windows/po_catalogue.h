#pragma once
// A message catalogue read from the text of a .po file, for a build without gettext: the
// translations of the messages, and the plural form of a count in the catalogue's language.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace slau {

class PoCatalogue {
 public:
  // Takes every translated entry of the text; entries without a translation, the header
  // and fuzzy ones are left out.
  explicit PoCatalogue(std::string_view po_text);

  // The translation, or nullptr when there is none.
  const char* Find(const char* message) const;
  // The form for count of the message whose English forms are one and many; nullptr when the
  // catalogue has none.
  const char* FindCount(const char* one, unsigned long count) const;

 private:
  std::size_t PluralIndex(unsigned long count) const;

  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
  std::string language_;
};

}  // namespace slau
