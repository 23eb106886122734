#include "platform/report/result_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace slau {
namespace {

// Builds one line in one string: a report goes out after every result of a long replay.
class JsonLine {
 public:
  JsonLine() { text_.reserve(1024); }

  JsonLine& Raw(std::string_view text) {
    text_ += text;
    return *this;
  }
  JsonLine& Number(float value) {
    char buffer[32];
    text_.append(buffer, WriteJsonNumber(value, buffer));
    return *this;
  }
  template <typename Values>
  JsonLine& Array(const Values& values) {
    text_ += '[';
    bool first = true;
    for (const float value : values) {
      if (!first) text_ += ',';
      first = false;
      Number(value);
    }
    text_ += ']';
    return *this;
  }
  JsonLine& ArrayOrNull(const std::optional<std::vector<float>>& values) {
    return values ? Array(*values) : Raw("null");
  }
  template <typename Table>
  JsonLine& Rows(const Table& rows) {
    text_ += '[';
    bool first = true;
    for (const auto& row : rows) {
      if (!first) text_ += ',';
      first = false;
      Array(row);
    }
    text_ += ']';
    return *this;
  }
  JsonLine& Figures(const std::array<std::optional<float>, 5>& figures) {
    constexpr std::pair<std::string_view, DeviationFigure> kNames[] = {
        {"{\"max_abs\":", kMaxAbsolute},   {",\"rss_abs\":", kRssAbsolute},
        {",\"mean_abs\":", kMeanAbsolute}, {",\"rss_rel\":", kRssRelative},
        {",\"mean_rel\":", kMeanRelative},
    };
    for (const auto& [name, figure] : kNames) {
      Raw(name);
      if (figures[figure]) {
        Number(*figures[figure]);
      } else {
        Raw("null");
      }
    }
    return Raw("}");
  }
  std::string Line() { return std::move(text_.append("}\n")); }

  // Writes the number into buffer (32 characters); gives its length.
  static std::size_t WriteJsonNumber(float value, char* buffer);

 private:
  std::string text_;
};

std::size_t JsonLine::WriteJsonNumber(float value, char* buffer) {
  constexpr std::string_view kNull = "null";
  if (!std::isfinite(value)) return kNull.copy(buffer, kNull.size());
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  // The fixed form of a whole number from 1E9 on gives all of its digits, more than the nine
  // that tell every single apart: those go in the exponent form.
  constexpr float kTenDigits = 1E9f;
  constexpr int kSize = 32;
  const auto [end, error] =
      std::fabs(value) < kTenDigits
          ? std::to_chars(buffer, buffer + kSize, value)
          : std::to_chars(buffer, buffer + kSize, value, std::chars_format::scientific);
  if (error != std::errc()) return kNull.copy(buffer, kNull.size());
  return static_cast<std::size_t>(end - buffer);
#else
  // A library without the shortest form of a float (the browser edition's): the fewest
  // significant digits that read back as the value, in the %g form.
  constexpr int kMostDigits = 9;
  for (int digits = 1;; ++digits) {
    const int length = std::snprintf(buffer, 32, "%.*g", digits, static_cast<double>(value));
    if (digits == kMostDigits || std::strtof(buffer, nullptr) == value) {
      return static_cast<std::size_t>(length);
    }
  }
#endif
}

}  // namespace

std::string JsonNumber(float value) {
  char buffer[32];
  return std::string(buffer, JsonLine::WriteJsonNumber(value, buffer));
}

std::string ReportLine(const SystemResult& result) {
  return JsonLine()
      .Raw("{\"kind\":\"system\",\"order\":")
      .Raw(std::to_string(result.order))
      .Raw(",\"matrix\":")
      .Rows(result.matrix)
      .Raw(",\"roots\":")
      .ArrayOrNull(result.roots)
      .Line();
}

std::string ReportLine(const FitResult& result) {
  return JsonLine()
      .Raw("{\"kind\":\"fit\",\"points\":")
      .Rows(result.points)
      .Raw(",\"fitted\":")
      .Array(result.fitted)
      .Raw(",\"order\":")
      .Number(result.order)
      .Raw(result.a0_zero ? ",\"a0_zero\":true" : ",\"a0_zero\":false")
      .Raw(result.relative ? ",\"deviation\":\"relative\"" : ",\"deviation\":\"absolute\"")
      .Raw(",\"coefficients\":")
      .ArrayOrNull(result.coefficients)
      .Raw(",\"deviations\":")
      .Figures(result.deviations)
      .Line();
}

}  // namespace slau
