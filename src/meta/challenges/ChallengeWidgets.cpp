/*
 * Declares the two stage widgets to reflection as components without fields.
 */
#include "meta/challenges/ChallengeWidgets.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(StagesIndicatorWidget, Component) {}
VORN_REFLECT(NextStageWidget, Component) {}

} // namespace VORN::Tarnox
