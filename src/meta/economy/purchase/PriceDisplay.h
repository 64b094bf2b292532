#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include <functional>

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CurrencyImage;
class RichTextLocalized;

/// Shows a cost: an amount with its icon, "free", the look of a video, a count of tokens, or any text. Every text,
/// amounts included, is made again in the new language when the language changes.
class PriceDisplay final : public Component {
public:
    using TextProvider = std::function<std::string()>;

    void SetPrice(const Currency& currency, bool shortenValue);
    /// The format takes the tokens owned as {0} and the price as {1}.
    void SetTokenPrice(const Currency& currency, int currentTokens, std::string_view priceTextFormat);
    /// The text is asked again when the language changes.
    void ForcePriceText(TextProvider priceText, bool showIcon);
    void HidePrice();

private:
    VORN_REFLECTED;
    static constexpr const char* FreeTextId = "free";

    void SetPriceAds();
    void SetTextUnlocalized(std::string text);
    void SetTextLocalized(TextProvider text);
    void SetCurrencyIcon(const Currency& currency);
    void SetIconVisible(bool visible);
    void OnEnable() override;
    void OnDisable() override;
    void RefreshText();

    Ref<TextLabel> _priceText;
    // The rest may be unset.
    Ref<RichTextLocalized> _priceTextLocalized;
    Ref<Image> _currencyIcon;
    Ref<CurrencyImage> _currencyImage; ///< Wins over the plain icon.
    Ref<SceneObject> _buyWithAdsRoot;

    TextProvider _text; ///< What the label shows when no localized label keeps it; empty before the first price.
};

} // namespace VORN::Tarnox
