/*
 * Rating prompt state; ProfileLegacyState starts its run number at 10 instead.
 */
#pragma once

namespace VORN::Tarnox {

struct ProfileLegacyRateApp {
    int AskAfterRunNumber = 0;
    bool HasRated = false;
    bool NeverAskForRating = false;
};

} // namespace VORN::Tarnox
