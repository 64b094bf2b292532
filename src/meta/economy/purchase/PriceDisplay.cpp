/*
 * Turns a cost into a text and an icon, or into the ads look. Texts travel as providers: a
 * localized label takes the provider if there is one, otherwise it is kept in _text and run again
 * on enabling and on each language load. The icon goes through the currency image if set, else
 * through the plain image.
 */
#include "meta/economy/purchase/PriceDisplay.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "records/AppManagers.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void PriceDisplay::SetPrice(const Currency& currency, bool shortenValue) {
    // An ad cost has no amount to write, so it skips the text and icon steps below.
    if (currency.IsAdCost())
        return SetPriceAds();
    if (_buyWithAdsRoot)
        _buyWithAdsRoot->SetActive(false);
    if (currency.Value == 0)
        SetTextLocalized([] { return LocalizationHelper::GetStoreText(FreeTextId); });
    else
        // Formatted when shown, so that its digit groups follow the language.
        SetTextLocalized([value = currency.Value, shortenValue] {
            return shortenValue ? LocalizationExtensions::ToShortenNumber(value)
                                : LocalizationExtensions::ToFormattedNumber(value);
        });
    SetCurrencyIcon(currency);
}

void PriceDisplay::SetPriceAds() {
    // With no root, the price on screen stays as it was.
    if (!_buyWithAdsRoot)
        return EngineLog::Error("Trying to show an ads price, but not visual root has been assigned");
    _buyWithAdsRoot->SetActive(true);
    // Clears the text and icon of an earlier price, which would otherwise stay beside the ads
    // look.
    HidePrice();
}

void PriceDisplay::SetTokenPrice(const Currency& currency, int currentTokens, std::string_view priceTextFormat) {
    // Formatted once, here: a language change shows the same string again.
    SetTextUnlocalized(Format(priceTextFormat, currentTokens, currency.Value));
    SetCurrencyIcon(currency);
}

void PriceDisplay::ForcePriceText(TextProvider priceText, bool showIcon) {
    SetTextLocalized(std::move(priceText));
    SetIconVisible(showIcon);
}

void PriceDisplay::HidePrice() {
    SetTextUnlocalized({});
    SetIconVisible(false);
}

void PriceDisplay::SetTextUnlocalized(std::string text) {
    // Wraps a finished string as a provider, so that both kinds of text share one path.
    SetTextLocalized([text = std::move(text)] { return text; });
}

void PriceDisplay::SetTextLocalized(TextProvider text) {
    // The label now holds the provider; _text is left alone, and RefreshText has nothing new to
    // write.
    if (_priceTextLocalized)
        return _priceTextLocalized->SetText(std::move(text));
    _text = std::move(text);
    RefreshText();
}

void PriceDisplay::OnEnable() {
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &PriceDisplay::RefreshText);
    // Catches up with a language loaded while this was disabled, when nothing was listening.
    RefreshText();
}

void PriceDisplay::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.Remove(this, &PriceDisplay::RefreshText);
}

void PriceDisplay::RefreshText() {
    // Before the first price the provider is empty, and calling an empty std::function would
    // throw.
    if (_text && _priceText)
        _priceText->SetText(_text());
}

void PriceDisplay::SetCurrencyIcon(const Currency& currency) {
    // An amount of 0 reads as free in SetPrice, so no currency icon goes with it.
    const bool visible = currency.Value != 0;
    if (_currencyImage) {
        // Cleared first, so that at 0 the hidden image doesn't keep the last currency.
        _currencyImage->Cleanup();
        if (visible)
            _currencyImage->SetCurrency(currency.CurrencyType);
    } else if (_currencyIcon) {
        const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
        _currencyIcon->SetSprite(visible ? visuals->GetCurrencyIcon(currency.CurrencyType) : nullptr);
    }
    SetIconVisible(visible);
}

void PriceDisplay::SetIconVisible(bool visible) {
    // Switches the object that owns the image, in the same order of preference as SetCurrencyIcon.
    if (_currencyImage)
        _currencyImage->Owner().SetActive(visible);
    else if (_currencyIcon)
        _currencyIcon->Owner().SetActive(visible);
}

VORN_REFLECT(PriceDisplay, Component) {
    FIELDS(_priceText, _priceTextLocalized, _currencyIcon, _currencyImage, _buyWithAdsRoot);
}

} // namespace VORN::Tarnox
