/*
 * Maps tutorial progress to JSON keys: whether the run tutorial is done and when, and the two
 * hoverboard flags that are stored separately from it.
 */
#include "profile/imports/ProfileLegacyTutorial.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyTutorial) {
    FIELD(RunTutorialCompleted, SerializedAs("runTutorialCompleted"));
    FIELD(TutorialCompletionTime, SerializedAs("tutorialCompletionTime"));
    FIELD(HoverboardAllowed, SerializedAs("hoverboardAllowed"));
    FIELD(FinalHoverboardNudgeShown, SerializedAs("finalHoverboardNudgeShown"));
}

} // namespace VORN::Tarnox
