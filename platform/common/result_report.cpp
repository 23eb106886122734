#include "platform/common/result_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace slau {
namespace {

template <typename Values>
std::string JsonArray(const Values& values) {
  std::string text = "[";
  for (const float value : values) {
    if (text.size() > 1) text += ',';
    text += JsonNumber(value);
  }
  return text + "]";
}

std::string JsonArrayOrNull(const std::optional<std::vector<float>>& values) {
  return values ? JsonArray(*values) : "null";
}

template <typename Rows>
std::string JsonRows(const Rows& rows) {
  std::string text = "[";
  for (const auto& row : rows) {
    if (text.size() > 1) text += ',';
    text += JsonArray(row);
  }
  return text + "]";
}

std::string JsonFigures(const std::array<std::optional<float>, 5>& figures) {
  constexpr std::pair<const char*, DeviationFigure> kNames[] = {
      {"max_abs", kMaxAbsolute}, {"rss_abs", kRssAbsolute},   {"mean_abs", kMeanAbsolute},
      {"rss_rel", kRssRelative}, {"mean_rel", kMeanRelative},
  };
  std::string text = "{";
  for (const auto& [name, figure] : kNames) {
    if (text.size() > 1) text += ',';
    text += std::string("\"") + name + "\":";
    text += figures[figure] ? JsonNumber(*figures[figure]) : "null";
  }
  return text + "}";
}

}  // namespace

std::string JsonNumber(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  // The fixed form of a whole number from 1E9 on gives all of its digits, more than the nine
  // that tell every single apart: those go in the exponent form.
  constexpr float kTenDigits = 1E9f;
  const auto [end, error] =
      std::fabs(value) < kTenDigits
          ? std::to_chars(buffer, buffer + sizeof buffer, value)
          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return error == std::errc() ? std::string(buffer, end) : "null";
#else
  // A library without the shortest form of a float (the browser edition's): the fewest
  // significant digits that read back as the value, in the %g form.
  constexpr int kMostDigits = 9;
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (digits == kMostDigits || std::strtof(buffer, nullptr) == value) return buffer;
  }
#endif
}

std::string ReportLine(const SystemResult& result) {
  return "{\"kind\":\"system\",\"order\":" + std::to_string(result.order) +
         ",\"matrix\":" + JsonRows(result.matrix) + ",\"roots\":" + JsonArrayOrNull(result.roots) +
         "}\n";
}

std::string ReportLine(const FitResult& result) {
  return "{\"kind\":\"fit\",\"points\":" + JsonRows(result.points) +
         ",\"fitted\":" + JsonArray(result.fitted) + ",\"order\":" + JsonNumber(result.order) +
         ",\"a0_zero\":" + (result.a0_zero ? "true" : "false") +
         ",\"deviation\":" + (result.relative ? "\"relative\"" : "\"absolute\"") +
         ",\"coefficients\":" + JsonArrayOrNull(result.coefficients) +
         ",\"deviations\":" + JsonFigures(result.deviations) + "}\n";
}

}  // namespace slau
