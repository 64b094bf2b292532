/*
 * Sets a medal's picture and ties the visibility of the whole object to it.
 */
#include "meta/challenges/screens/TopRunMedalWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void TopRunMedalWidget::SetMedalSprite(Shared<Sprite> medalSprite) {
    // The null test has to come before the std::move below, which would leave the pointer empty.
    // Passing null hides the object and also clears the image.
    Owner().SetActive(medalSprite != nullptr);
    if (_medalImage)
        _medalImage->SetSprite(std::move(medalSprite));
}

VORN_REFLECT(TopRunMedalWidget, Component) {
    FIELDS(_medalImage);
}

} // namespace VORN::Tarnox
