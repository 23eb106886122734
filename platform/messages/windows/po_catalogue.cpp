/*
 * Reads .po text line by line into a map from each English message to its translated forms, and
 * looks messages up there. The constructor gathers one Entry at a time and stores it at a blank
 * line, at a msgid that follows a msgstr, or at the end of the text. The entry with an empty msgid
 * gives the language, by which PluralIndex chooses a form. The pointers handed out lead into the
 * map, so they last no longer than the catalogue.
 */
#include "platform/messages/windows/po_catalogue.h"

#include <cstdlib>

namespace slau {
namespace {

// An escape other than \n, \t and \r gives the character itself, which covers \" and \\. A lone
// backslash at the end is kept.
std::string Unescaped(std::string_view quoted) {
  std::string text;
  for (std::size_t pos = 0; pos < quoted.size(); ++pos) {
    if (quoted[pos] != '\\' || pos + 1 == quoted.size()) {
      text += quoted[pos];
      continue;
    }
    const char next = quoted[++pos];
    text += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return text;
}

// The text between the first and the last quote of the line, unescaped.
std::string QuotedText(std::string_view line) {
  const std::size_t first = line.find('"');
  const std::size_t last = line.rfind('"');
  if (first == std::string_view::npos || last <= first) return {};
  return Unescaped(line.substr(first + 1, last - first - 1));
}

struct Entry {
  std::string id;
  std::vector<std::string> forms;
  bool fuzzy = false;
  // The string that a following line of only quoted text continues; null when such lines are to be
  // skipped. It points into the entry itself.
  std::string* field = nullptr;
};

std::string LanguageOfHeader(const std::string& header) {
  const std::string key = "Language: ";
  const std::size_t at = header.find(key);
  if (at == std::string::npos) return {};
  const std::size_t end = header.find('\n', at);
  // With no line end after the key, end is npos and the count stays huge, so substr takes the rest
  // of the header.
  return header.substr(at + key.size(), end - at - key.size());
}

}  // namespace

PoCatalogue::PoCatalogue(std::string_view po_text) {
  Entry entry;
  const auto finish = [&] {
    if (entry.id.empty() && !entry.forms.empty()) {
      language_ = LanguageOfHeader(entry.forms[0]);
    } else if (!entry.id.empty() && !entry.fuzzy && !entry.forms.empty()) {
      // One empty form drops the whole entry, so a lookup gives nullptr rather than an empty text.
      bool complete = true;
      for (const std::string& form : entry.forms) complete = complete && !form.empty();
      if (complete) entries_[entry.id] = entry.forms;
    }
    entry = Entry{};
  };
  std::size_t pos = 0;
  // A pos equal to the size still gives one last empty line; end + 1 then passes the size and ends
  // the loop.
  while (pos <= po_text.size()) {
    std::size_t end = po_text.find('\n', pos);
    if (end == std::string_view::npos) end = po_text.size();
    std::string_view line = po_text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) {
      finish();
    } else if (line.starts_with("#,")) {
      entry.fuzzy = entry.fuzzy || line.find("fuzzy") != std::string_view::npos;
    } else if (line.starts_with("msgid_plural")) {
      // Tested before msgid, which is a prefix of this keyword.
      entry.field = nullptr;  // the English plural is the caller's
    } else if (line.starts_with("msgid")) {
      if (!entry.forms.empty()) finish();
      entry.id = QuotedText(line);
      entry.field = &entry.id;
    } else if (line.starts_with("msgstr")) {
      // In "msgstr[1]" the digits start at 7 and strtoul stops at the bracket; a plain msgstr is
      // form 0.
      const std::size_t index =
          line.size() > 7 && line[6] == '[' ? std::strtoul(line.data() + 7, nullptr, 10) : 0;
      if (entry.forms.size() <= index) entry.forms.resize(index + 1);
      entry.forms[index] = QuotedText(line);
      // Taken after the resize, which may move the strings.
      entry.field = &entry.forms[index];
    } else if (line.front() == '"' && entry.field) {
      *entry.field += QuotedText(line);
    }
  }
  finish();
}

const char* PoCatalogue::Find(const char* message) const {
  const auto found = entries_.find(std::string_view(message));
  // A stored entry has at least one form, so [0] exists.
  return found == entries_.end() ? nullptr : found->second[0].c_str();
}

const char* PoCatalogue::FindCount(const char* one, unsigned long count) const {
  const auto found = entries_.find(std::string_view(one));
  if (found == entries_.end()) return nullptr;
  const std::size_t index = PluralIndex(count);
  return index < found->second.size() ? found->second[index].c_str() : nullptr;
}

// The plural forms of the languages the program has catalogues of; one and many elsewhere.
std::size_t PoCatalogue::PluralIndex(unsigned long n) const {
  // 1 and 21 take form 0, 2 and 24 form 1, and 5, 11, 12 and 111 form 2.
  if (language_ == "ru") {
    if (n % 10 == 1 && n % 100 != 11) return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20)) return 1;
    return 2;
  }
  return n == 1 ? 0 : 1;
}

}  // namespace slau
