#include "platform/entry/data_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/entry/decimal_reading.h"
#include "platform/files/posix_files.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

enum class Separators { kTabsAndSemicolons, kCommas, kBlanks };

Separators SeparatorsOf(std::string_view line) {
  if (line.find_first_of("\t;") != std::string_view::npos) return Separators::kTabsAndSemicolons;
  if (line.find(',') != std::string_view::npos) return Separators::kCommas;
  return Separators::kBlanks;
}

bool Separates(char c, Separators separators) {
  switch (separators) {
    case Separators::kTabsAndSemicolons:
      return c == '\t' || c == ';';
    case Separators::kCommas:
      return c == ',';
    case Separators::kBlanks:
      return IsBlank(c);
  }
  return false;
}

struct Field {
  std::string text;
  bool quoted = false;
};

// The fields of a line; separators inside double quotes do not split. Runs of blanks are one
// separator, while two tabs, semicolons or commas in a row have an empty field between them.
std::vector<Field> SplitFields(std::string_view line, Separators separators) {
  std::vector<Field> fields(1);
  bool in_quotes = false;
  for (const char c : line) {
    if (c == '"') {
      in_quotes = !in_quotes;
      fields.back().quoted = true;
    } else if (!in_quotes && Separates(c, separators)) {
      if (separators == Separators::kBlanks && fields.back().text.empty() &&
          !fields.back().quoted) {
        continue;
      }
      fields.emplace_back();
    } else {
      fields.back().text += c;
    }
  }
  for (Field& field : fields) field.text = std::string(Trimmed(field.text));
  // A spreadsheet ends a line with separators for the cells left empty at its end.
  while (fields.size() > 1 && fields.back().text.empty() && !fields.back().quoted) {
    fields.pop_back();
  }
  return fields;
}

enum class NumberReading { kNumber, kNotANumber, kTooLarge, kTooSmall };

// Whether the text is a decimal number: a sign, digits with at most one decimal sign, and an
// exponent; the decimal sign is the point, or the comma where commas do not separate fields.
// Gives it with a point as the decimal sign.
bool Normalised(std::string_view text, bool comma_is_decimal, std::string& number) {
  std::size_t at = 0;
  number.clear();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') number += '-';
    ++at;
  }
  int digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (IsDigit(c)) {
      ++digits;
      number += c;
    } else if (!point && (c == '.' || (c == ',' && comma_is_decimal))) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    number += 'e';
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      if (text[at] == '-') number += '-';
      ++at;
    }
    int exponent_digits = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      ++exponent_digits;
      number += text[at];
    }
    if (exponent_digits == 0) return false;
  }
  return at == text.size();
}

// Whether a normalised number beyond the double range is beyond it at the large end: the
// power of ten of its first significant digit is positive.
bool IsHuge(std::string_view number) {
  const std::size_t e = number.find('e');
  const std::string_view mantissa = number.substr(0, e);
  long long power = 0;
  if (e != std::string_view::npos) {
    std::string_view exponent = number.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (negative) exponent.remove_prefix(1);
    for (const char c : exponent) {
      if (power < 1'000'000) power = power * 10 + (c - '0');
    }
    if (negative) power = -power;
  }
  const std::size_t first = mantissa.find_first_of("123456789");
  const std::size_t point = mantissa.find('.');
  const std::size_t end = point == std::string_view::npos ? mantissa.size() : point;
  if (first < end) {
    power += static_cast<long long>(end - first - 1);
  } else {
    power -= static_cast<long long>(first - end);
  }
  return power > 0;
}

NumberReading ReadNumber(std::string_view text, bool comma_is_decimal, float& value) {
  std::string number;
  if (!Normalised(text, comma_is_decimal, number)) return NumberReading::kNotANumber;
  double wide = 0;
  const std::errc error = ReadDouble(number, wide);
  if (error == std::errc::result_out_of_range) {
    return IsHuge(number) ? NumberReading::kTooLarge : NumberReading::kTooSmall;
  }
  if (error != std::errc()) return NumberReading::kNotANumber;
  // Through double to the nearest single, as a typed number goes.
  value = static_cast<float>(wide);
  if (std::isinf(value)) return NumberReading::kTooLarge;
  if (value == 0 && wide != 0) return NumberReading::kTooSmall;
  return NumberReading::kNumber;
}

enum class LineKind { kSkipped, kRow, kBad };

class LineReader {
 public:
  // One line without its line end; the row, or the reason why the line is bad.
  LineKind Read(std::string_view line, DataRow& row, std::string& reason) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The byte order mark that spreadsheets put before "CSV UTF-8".
    if (first_line_ && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    first_line_ = false;
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') return LineKind::kSkipped;

    const Separators separators = SeparatorsOf(content);
    const bool comma_is_decimal = separators == Separators::kTabsAndSemicolons;
    const std::vector<Field> fields = SplitFields(content, separators);
    row.values.clear();
    row.texts.clear();
    std::size_t bad = fields.size();
    NumberReading bad_reading = NumberReading::kNumber;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      float value = 0;
      const NumberReading reading = ReadNumber(fields[i].text, comma_is_decimal, value);
      if (reading == NumberReading::kNumber) {
        row.values.push_back(value);
        row.texts.push_back(fields[i].text);
      } else if (bad == fields.size()) {
        bad = i;
        bad_reading = reading;
      }
    }
    const bool first_content = first_content_;
    first_content_ = false;
    if (bad == fields.size()) return LineKind::kRow;
    // A first line without a single number names the columns.
    if (first_content && row.values.empty()) return LineKind::kSkipped;
    const std::string& text = fields[bad].text;
    switch (bad_reading) {
      case NumberReading::kTooLarge:
        reason = messages::BeyondSingleRange(text);
        break;
      case NumberReading::kTooSmall:
        reason = messages::BelowSingleRange(text);
        break;
      default:
        reason = text.empty() ? messages::EmptyField(bad + 1) : messages::NotANumber(text);
        break;
    }
    return LineKind::kBad;
  }

 private:
  bool first_line_ = true;
  bool first_content_ = true;
};

}  // namespace

bool ReadDataRows(const std::string& path, const std::string& source,
                  const std::function<bool(const DataRow& row, std::string& reason)>& take,
                  std::string& message) {
  const bool standard_input = path == "-";
  const int fd = standard_input ? STDIN_FILENO : OpenFile(path, O_RDONLY);
  if (fd < 0) {
    message = messages::CannotReadDataFile(source, errno);
    return false;
  }
  LineReader reader;
  DataRow row;
  std::string line;
  std::string reason;
  bool ok = true;
  // Each line as soon as it is whole: a bad line ends the reading, however long the rest is.
  const auto finish_line = [&] {
    ++row.line;
    const LineKind kind = reader.Read(line, row, reason);
    line.clear();
    if (kind == LineKind::kSkipped) return true;
    if (kind == LineKind::kRow && take(row, reason)) return true;
    message = messages::DataFileLine(source, row.line, reason);
    return false;
  };
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      message = messages::CannotReadDataFile(source, errno);
      ok = false;
      break;
    }
    if (count == 0) {
      if (!line.empty()) ok = finish_line();
      break;
    }
    for (std::string_view piece(buffer, static_cast<std::size_t>(count)); ok && !piece.empty();) {
      const std::size_t end = piece.find('\n');
      line.append(piece.substr(0, end));
      if (line.size() > kLongestDataLine) {
        message =
            messages::DataFileLine(source, row.line + 1, messages::LineTooLong(kLongestDataLine));
        ok = false;
        break;
      }
      if (end == std::string_view::npos) break;
      piece.remove_prefix(end + 1);
      ok = finish_line();
    }
    if (!ok) break;
  }
  if (!standard_input) close(fd);
  return ok;
}

}  // namespace slau
