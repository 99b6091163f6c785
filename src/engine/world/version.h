#pragma once
// The version the splash, the main menu and the about notice show.
#include <string_view>

namespace hv {

inline constexpr std::string_view VersionText = "Ver 1.08";
// What the about notice writes after VersionText.
inline constexpr std::string_view VersionSuffix = ".0.";

}  // namespace hv
