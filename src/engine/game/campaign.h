#pragma once
// Campaign bookkeeping from one mission to the next.
#include <cstdint>

namespace hv {

// The code of mission k (1..16) of the campaign whose code is code (last campaign record of that
// code wins); 0 when there is none, which also marks the campaign finished.
std::uint8_t GetCampaignMission(std::uint8_t code, int k);
// The best score the mission in play could have given.
std::uint16_t ComputeMissionMaximum();
// Records a won mission in CampaignState; the carried points and the campaign score stop at 65535.
void RecordCampaignResult();

}  // namespace hv
