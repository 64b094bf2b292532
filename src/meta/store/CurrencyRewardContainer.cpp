/*
 * Shows an amount of a currency as a reward. `SetData` reads type and value, picks one way to draw
 * the pack, settles the amount format from the currency's visuals, and then has `SetAmountText`
 * build the text from those fields.
 */
#include "meta/store/CurrencyRewardContainer.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

} // namespace

void CurrencyRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _currencyType = reward.GetCurrencyType();
    _currencyValue = reward.Value;
    // Without the visuals system only the type and value are kept; pictures and texts stay as they
    // were.
    if (!_itemVisualsSystem)
        return;
    // One of the three is used: the model if asked for, else the currency image, else the plain
    // icon. The value goes along each time, as the look depends on the size of the pack.
    if (_show3DModel)
        Show3DModel(_itemVisualsSystem->GetCurrencyPackMenuModel(_currencyType, _currencyValue));
    else if (_currencyImage)
        _currencyImage->SetCurrencyAsPack(_currencyType, _currencyValue);
    else if (_iconImage)
        _iconImage->SetSprite(_itemVisualsSystem->GetCurrencyPackIcon(_currencyType, _currencyValue));
    const Ref<BaseCurrencyVisuals> visuals = _itemVisualsSystem->GetCurrencyVisuals(_currencyType);
    if (_inLineCurrencyImage) {
        _inLineCurrencyImage->SetCurrency(_currencyType);
        SetActive(_inLineCurrencyImage, visuals && visuals->ShowIconWithAmount);
    }
    // Reset on each call, so a custom format does not linger when the slot is reused for another
    // currency. It must be settled before `SetAmountText`, which copies it.
    _currencyFormat = _defaultAmountFormat;
    if (visuals && !visuals->CustomFormat.empty() && !_ignoreCustomCurrencyFormat)
        _currencyFormat = visuals->CustomFormat;
    if (!HideNameIfAsked())
        SetAmountText();
    // This label is separate from the slot's name and is filled even when that one is hidden.
    if (_currencyNameText)
        _currencyNameText->SetText([type = _currencyType] { return LocalizationHelper::GetCurrencyRewardName(type); });
}

void CurrencyRewardContainer::SetAmountText() {
    // The function works on copies and formats the number whenever it is called. In English, 1500
    // becomes "1,500": the named mode puts the currency's name after it, and a format of "x{0}"
    // gives "x1,500" in the default mode.
    SetNameText([mode = _nameDisplayMode, type = _currencyType, value = _currencyValue, format = _currencyFormat] {
        const std::string amount = LocalizationExtensions::ToFormattedNumber(value);
        switch (mode) {
        case NameDisplayMode::ShowNameWithAmount:
            return Format(NamedCurrencyFormat, amount, LocalizationHelper::GetCurrencyRewardName(type));
        case NameDisplayMode::ShowRewardText: return LocalizationHelper::GetCurrencyRewardText(type, amount);
        default: return Format(format, amount);
        }
    });
}

VORN_REFLECT(CurrencyRewardContainer, ModularRewardContainer3D) {
    FIELDS(_defaultAmountFormat, _currencyImage, _currencyNameText, _inLineCurrencyImage, _ignoreCustomCurrencyFormat);
}

} // namespace VORN::Tarnox
