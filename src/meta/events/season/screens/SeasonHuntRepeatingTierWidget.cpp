/*
 * Registers the repeating tier's row for reflection with no fields of its own, since its behaviour
 * and template fields come from SeasonHuntTierWidget.
 */
#include "meta/events/season/screens/SeasonHuntRepeatingTierWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntRepeatingTierWidget, SeasonHuntTierWidget) {}

} // namespace VORN::Tarnox
