#pragma once
// Key texts of the keys the program tests.

#include <string_view>

namespace slau {

inline constexpr std::string_view kEnterKey{"\x0D", 1};
inline constexpr std::string_view kEscKey{"\x1B", 1};
inline constexpr std::string_view kUpKey{"\0H", 2};
inline constexpr std::string_view kDownKey{"\0P", 2};
inline constexpr std::string_view kLeftKey{"\0K", 2};
inline constexpr std::string_view kRightKey{"\0M", 2};
inline constexpr std::string_view kEndKey{"\0O", 2};

}  // namespace slau
