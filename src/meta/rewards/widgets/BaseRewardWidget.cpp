/*
 * Registers the common base of reward widgets for reflection, with the amount label as its one
 * field. The base leaves the methods of IRewardWidget unimplemented, so it cannot be instantiated;
 * a derived widget supplies them.
 */
#include "meta/rewards/widgets/BaseRewardWidget.h"

#include <cmath>

#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/rewards/widgets/RewardItemPart.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

VORN_REFLECT(BaseRewardWidget, Component) {
    FIELD(_numberText);
}

} // namespace VORN::Tarnox
