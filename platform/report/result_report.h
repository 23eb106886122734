#pragma once
// The lines of the results report: one JSON object a line (JSON Lines), UTF-8, each number the
// shortest text that reads back as the same single.

#include <string>

#include "console/result_records.h"

namespace slau {

// The shortest decimal text that reads back as the same single (9 significant digits at most),
// as JSON writes a number; "null" for an infinity or NaN, which JSON has no number for.
std::string JsonNumber(float value);

// The line of a result, its line end included.
std::string ReportLine(const SystemResult& result);
std::string ReportLine(const FitResult& result);

}  // namespace slau
