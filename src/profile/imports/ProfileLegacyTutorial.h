/*
 * Tutorial progress with its flags off by default; completion flag and time are independent
 * fields.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"

namespace VORN::Tarnox {

struct ProfileLegacyTutorial {
    bool RunTutorialCompleted = false;
    DateTime TutorialCompletionTime;
    bool HoverboardAllowed = false;
    bool FinalHoverboardNudgeShown = false;
};

} // namespace VORN::Tarnox
