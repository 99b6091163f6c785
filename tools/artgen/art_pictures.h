#pragma once
// The screen pictures: menu, splash, briefing, notices, HQ, purchase, technology, fleet list,
// end of mission, hall of fame and tutorial backdrops.
#include <filesystem>
#include <string>
#include <vector>

namespace hv::art {

// Writes every screen picture below gameDir and appends the relative paths written to `written`.
void WriteScreenPictures(const std::filesystem::path& gameDir, std::vector<std::string>& written);

}  // namespace hv::art
