// Build-time generator: reads two PC screen fonts (PSF, gzip-compressed) with Unicode tables and
// writes the C++ source of the program's 8x8 and 8x16 glyph tables in code page 866 order, so
// that the program needs no font file at run time.
//
// Usage: make_glyph_tables FONT8.psf.gz FONT16.psf.gz OUTPUT.cpp

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/text/cp866.h"

namespace {

struct Font {
  int height = 0;
  std::vector<std::uint8_t> bitmaps;         // glyph_count * height bytes, one byte per row
  std::map<char32_t, std::size_t> glyph_of;  // code point -> glyph index
};

bool ReadGzip(const std::string& path, std::vector<std::uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return false;
  std::uint8_t buffer[16384];
  int count = 0;
  while ((count = gzread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + count);
  const bool ok = count == 0;
  gzclose(file);
  return ok;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// PSF version 1: 4-byte header; a mode bit says 512 glyphs, another that a table of 16-bit
// code points follows the bitmaps (0xFFFE starts a sequence, 0xFFFF ends a glyph's entry).
bool ParsePsf1(const std::vector<std::uint8_t>& b, Font& font, std::string& error) {
  const int mode = b[2];
  font.height = b[3];
  const std::size_t count = (mode & 1) ? 512 : 256;
  const std::size_t end = 4 + count * font.height;
  if (!(mode & 2) || b.size() < end) {
    error = "no Unicode table or truncated bitmaps";
    return false;
  }
  font.bitmaps.assign(b.begin() + 4, b.begin() + end);
  std::size_t at = end;
  for (std::size_t glyph = 0; glyph < count && at + 1 < b.size(); ++glyph) {
    bool in_sequence = false;
    for (; at + 1 < b.size(); at += 2) {
      const unsigned value = b[at] | (b[at + 1] << 8);
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) in_sequence = true;
      if (!in_sequence) font.glyph_of.emplace(value, glyph);
    }
    at += 2;
  }
  return true;
}

// PSF version 2: a 32-byte header; the table holds UTF-8 sequences (0xFE starts a sequence,
// 0xFF ends a glyph's entry).
bool ParsePsf2(const std::vector<std::uint8_t>& b, Font& font, std::string& error) {
  if (b.size() < 32) return error = "truncated header", false;
  const std::uint32_t header_size = Le32(b, 8), flags = Le32(b, 12), count = Le32(b, 16);
  const std::uint32_t glyph_bytes = Le32(b, 20), height = Le32(b, 24), width = Le32(b, 28);
  if (width != 8 || glyph_bytes != height || !(flags & 1)) {
    error = "not 8 pixels wide or no Unicode table";
    return false;
  }
  font.height = static_cast<int>(height);
  const std::size_t end = header_size + static_cast<std::size_t>(count) * glyph_bytes;
  if (b.size() < end) return error = "truncated bitmaps", false;
  font.bitmaps.assign(b.begin() + header_size, b.begin() + end);
  const std::string table(b.begin() + end, b.end());
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < count && at < table.size(); ++glyph) {
    bool in_sequence = false;
    while (at < table.size() && static_cast<std::uint8_t>(table[at]) != 0xFF) {
      if (static_cast<std::uint8_t>(table[at]) == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      const auto code_point = slau::DecodeUtf8(table, at);
      if (!code_point) return error = "malformed Unicode table", false;
      if (!in_sequence) font.glyph_of.emplace(*code_point, glyph);
    }
    ++at;
  }
  return true;
}

bool LoadFont(const std::string& path, Font& font, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadGzip(path, bytes)) return error = "cannot read", false;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04)
    return ParsePsf1(bytes, font, error);
  if (bytes.size() >= 4 && Le32(bytes, 0) == 0x864AB572u) return ParsePsf2(bytes, font, error);
  error = "not a PSF font";
  return false;
}

// The fonts name the two pointers of codes 10h and 11h by their other Unicode forms.
char32_t Alternative(char32_t code_point) {
  switch (code_point) {
    case U'\u25BA':
      return U'\u25B6';
    case U'\u25C4':
      return U'\u25C0';
    default:
      return code_point;
  }
}

// The glyph rows of every code page 866 code, through the Unicode table.
bool WriteTable(std::ofstream& out, const Font& font, const char* name, std::string& error) {
  out << "const std::array<std::array<std::uint8_t, " << font.height << ">, 256> " << name
      << " = {{\n";
  for (std::size_t code = 0; code < 256; ++code) {
    auto found = font.glyph_of.find(slau::kCp866Glyphs[code]);
    if (found == font.glyph_of.end())
      found = font.glyph_of.find(Alternative(slau::kCp866Glyphs[code]));
    if (found == font.glyph_of.end()) {
      char message[64];
      std::snprintf(message, sizeof message, "no glyph for code %02zXh (U+%04X)", code,
                    static_cast<unsigned>(slau::kCp866Glyphs[code]));
      error = message;
      return false;
    }
    out << "    {{";
    for (int row = 0; row < font.height; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", font.bitmaps[found->second * font.height + row]);
      out << (row ? ", " : "") << hex;
    }
    out << "}},\n";
  }
  out << "}};\n\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FONT8.psf.gz FONT16.psf.gz OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  Font font8, font16;
  std::string error;
  for (auto [path, font, height] : {std::tuple{argv[1], &font8, 8}, {argv[2], &font16, 16}}) {
    if (!LoadFont(path, *font, error) || font->height != height) {
      std::fprintf(stderr, "%s: %s\n", path, error.empty() ? "wrong glyph height" : error.c_str());
      return 1;
    }
  }
  const std::string temporary = std::string(argv[3]) + ".new";
  std::ofstream out(temporary, std::ios::trunc);
  out << "// Generated at build time from the console fonts; do not edit.\n"
         "#include \"console/graphics/glyph_tables.h\"\n\nnamespace slau {\n\n";
  if (!WriteTable(out, font8, "kGlyphs8x8", error) ||
      !WriteTable(out, font16, "kGlyphs8x16", error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  out << "}  // namespace slau\n";
  out.close();
  if (!out || std::rename(temporary.c_str(), argv[3]) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
