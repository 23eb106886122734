#pragma once
// A decimal number of a file as the double nearest to it, on every standard library.

#include <string>
#include <system_error>

namespace slau {

// The double nearest to the decimal (digits, an optional point and exponent, in the "C" form),
// correctly rounded: std::errc() when the number is all of the text, result_out_of_range beyond
// the double range, invalid_argument otherwise.
std::errc ReadDouble(const std::string& number, double& wide);

}  // namespace slau
