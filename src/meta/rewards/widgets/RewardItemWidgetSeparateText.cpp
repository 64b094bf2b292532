/*
 * Splits a reward's text over two labels: the currency's name goes through SetNameText, while its
 * amount or a multiplier goes through _numberFormat into _numberText. These overrides only change
 * how the text is written; choosing what to show stays with the base class.
 */
#include "meta/rewards/widgets/RewardItemWidgetSeparateText.h"

#include <cmath>

#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/UpgradesMetaHelper.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/rewards/widgets/RewardItemPart.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void RewardItemWidgetSeparateText::SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) {
    // The lambda copies the currency type instead of holding `visuals`, so it can still look up
    // the name after that reference has gone.
    SetNameText([type = visuals.CurrencyType] { return LocalizationHelper::GetCurrencyName(type); });
    if (_numberText)
        _numberText->SetText(Format(_numberFormat, std::to_string(value)));
}

// The name label is left alone here. With the default format a value of 30 reads "x30".
void RewardItemWidgetSeparateText::SetMultiplierText(int value) {
    if (_numberText)
        _numberText->SetText(Format(_numberFormat, std::to_string(value)));
}

VORN_REFLECT(RewardItemWidgetSeparateText, RewardItemWidget) {
    FIELD(_numberFormat);
}

} // namespace VORN::Tarnox
