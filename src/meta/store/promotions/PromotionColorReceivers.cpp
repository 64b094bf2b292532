/*
 * Spreads one colour schema over the many labels, images and nested receivers of a promotion
 * widget. Each of the three receivers takes a schema by ID or as an object, and both routes end in
 * its Apply, which keeps the schema and pushes its parts out. Parts that are receivers themselves
 * go through PassOn and so colour their own children. A null schema is logged and leaves the
 * elements as they are.
 */
#include "meta/store/promotions/PromotionColorReceivers.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "ui/schemas/ColorReceivers.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* NotValid = "Attempt to apply a color schema not valid";

/// Sub-receivers without data are left as they are, silently: a schema may leave a part out.
void PassOn(UIElementColorReceiver* receiver, const Shared<ColorData>& data) {
    // The receiver may be missing too, so callers can pass an unset reference's pointer without a
    // test.
    if (receiver && data)
        receiver->ApplyColorData(data);
}

// Narrows a general schema to the type a receiver needs. The cast yields null both for a null
// input and for a schema of another type, and both get the same warning.
template <class T>
Shared<T> Checked(const Shared<UIColorSchema>& schema) {
    auto typed = std::dynamic_pointer_cast<T>(schema);
    if (!typed)
        AppLegacyLoggers::Instance().UI.Warning(NotValid);
    return typed;
}

} // namespace

// --- PromotionColorSchemaReceiver ---

void PromotionColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<PromotionMixedContentWidgetColorSchema>(schemaID));
}

// The route for a schema already in hand, which may be of any type, hence the checked cast.
void PromotionColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<PromotionMixedContentWidgetColorSchema>(schema));
}

// Taken by value and moved into the member, so this receiver shares ownership of the schema for as
// long as it is the current one.
void PromotionColorSchemaReceiver::Apply(Shared<PromotionMixedContentWidgetColorSchema> schema) {
    _schema = std::move(schema);
    // Tested after the assignment, so a failed call also forgets the earlier schema, though its
    // colours stay on the elements.
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const PromotionMixedContentWidgetColorSchema& s = *_schema;
    ApplyFontStyle(_headlineText.Get(), s.Headline);
    ApplyFontStyle(_descriptionText.Get(), s.Description);
    ApplyFontStyle(_priceText.Get(), s.PriceFontData);
    ApplyFontStyle(_purchaseInspectText.Get(), s.InspectFontData);
    ApplyColor(_purchaseOrInspectRibbon.Get(), s.PurchaseDisplayBackgroundColor);
    PassOn(_timerColorReceiver.Get(), s.TimerColorData);
    PassOn(_discountBadgeColorReceiver.Get(), s.DiscountBadgeColorData);
    PassOn(_thumbnailsContainerColorReceiver.Get(), s.ThumbnailColorData);
    // Paired by index up to the shorter list. With three receivers and two colour entries, the
    // third receiver keeps its present colours; spare entries are ignored.
    for (size_t i = 0; i < std::min(_backgroundColorReceivers.size(), s.BackgroundColorsData.size()); ++i)
        PassOn(_backgroundColorReceivers[i].Get(), s.BackgroundColorsData[i]);
    // Each reward slot has one layout entry, used twice: its BaseColor for background i here and
    // its LabelFontColor for text i below. A null entry skips that slot without shifting the
    // others.
    for (size_t i = 0; i < std::min(_rewardBackgrounds.size(), s.RewardLayoutData.size()); ++i)
        if (s.RewardLayoutData[i])
            ApplyColor(_rewardBackgrounds[i].Get(), s.RewardLayoutData[i]->BaseColor);
    // Bounded on its own, since the number of texts may differ from the number of backgrounds.
    // With four backgrounds, two texts and three entries, three backgrounds and two texts are
    // coloured.
    for (size_t i = 0; i < std::min(_rewardTexts.size(), s.RewardLayoutData.size()); ++i)
        if (s.RewardLayoutData[i])
            ApplyFontStyle(_rewardTexts[i].Get(), s.RewardLayoutData[i]->LabelFontColor);
    ApplyColor(_ribbonBackground.Get(), s.RibbonBackgroundColor);
    ApplyFontStyle(_ribbonText.Get(), s.RibbonFontData);
}

// --- PromotionSingleItemColorReceiver ---

void PromotionSingleItemColorReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<PromotionSingleItemWidgetColorSchema>(schemaID));
}

void PromotionSingleItemColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<PromotionSingleItemWidgetColorSchema>(schema));
}

// Colours the normal and the owned look in one go, price parts as well as owned parts, so nothing
// here needs to know whether the item is owned.
void PromotionSingleItemColorReceiver::Apply(Shared<PromotionSingleItemWidgetColorSchema> schema) {
    _schema = std::move(schema);
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const PromotionSingleItemWidgetColorSchema& s = *_schema;
    // The reward container is a receiver in its own right and gets its whole block of data, while
    // the texts and ribbons below are coloured directly.
    PassOn(_rewardContainerColorReceiver.Get(), s.RewardColorData);
    ApplyFontStyle(_priceText.Get(), s.PriceFontData);
    ApplyFontStyle(_ownedText.Get(), s.LabelOwnedFontData);
    ApplyColor(_priceRibbon.Get(), s.PriceRibbonColor);
    ApplyColor(_ownedRibbon.Get(), s.OwnedRibbonColor);
    PassOn(_bgColorReceiver.Get(), s.BgColorData);
    PassOn(_ownedBgColorReceiver.Get(), s.OwnedBgColorData);
}

// --- CurrencySalesColorSchemaReceiver ---

void CurrencySalesColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<CurrencySaleWidgetColorSchema>(schemaID));
}

void CurrencySalesColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<CurrencySaleWidgetColorSchema>(schema));
}

// The product, banner, headline and description texts get a plain colour through ApplyColor; only
// the two purchase labels get a full font style.
void CurrencySalesColorSchemaReceiver::Apply(Shared<CurrencySaleWidgetColorSchema> schema) {
    _schema = std::move(schema);
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const CurrencySaleWidgetColorSchema& s = *_schema;
    ApplyColor(_productText.Get(), s.ProductText);
    ApplyColor(_productDiscountText.Get(), s.DiscountProductText);
    ApplyColor(_crossingOutImage.Get(), s.CrossingOut);
    // One colour serves all the banner backgrounds, however many the prefab lists, so there is no
    // index pairing here.
    for (const Ref<Image>& banner : _bannerBg)
        ApplyColor(banner.Get(), s.BannerBg);
    ApplyColor(_bannerText.Get(), s.BannerText);
    // This widget has a single background receiver, so only the first entry is used. The empty
    // test is required, as front() on an empty vector is undefined behaviour.
    if (!s.BackgroundColorsData.empty())
        PassOn(_backgroundColorReceiver.Get(), s.BackgroundColorsData.front());
    ApplyColor(_headline.Get(), s.HeadlineText);
    ApplyColor(_description.Get(), s.DescriptionText);
    ApplyFontStyle(_purchaseDisplayPriceText.Get(), s.PriceFontData);
    ApplyFontStyle(_purchaseDisplayInspectText.Get(), s.InspectFontData);
    ApplyColor(_purchaseDisplayBackground.Get(), s.PurchaseDisplayBackgroundColor);
    PassOn(_timerColorReceiver.Get(), s.TimerColorData);
}

// Backgrounds and reward parts are matched to schema entries by position, so the order in which
// these lists are filled decides which element gets which colour.
VORN_REFLECT(PromotionColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_timerColorReceiver, _discountBadgeColorReceiver, _backgroundColorReceivers, _headlineText, _descriptionText,
           _priceText, _purchaseInspectText, _purchaseOrInspectRibbon, _rewardBackgrounds, _rewardTexts,
           _thumbnailsContainerColorReceiver, _ribbonBackground, _ribbonText);
}

VORN_REFLECT(PromotionSingleItemColorReceiver, UIElementColorReceiver) {
    FIELDS(_rewardContainerColorReceiver, _priceText, _ownedText, _priceRibbon, _ownedRibbon, _bgColorReceiver,
           _ownedBgColorReceiver);
}

VORN_REFLECT(CurrencySalesColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_backgroundColorReceiver, _bannerBg, _bannerText, _purchasedBannerBg, _purchasedBannerText, _productText,
           _productDiscountText, _crossingOutImage, _purchaseDisplayPriceText, _purchaseDisplayInspectText,
           _purchaseDisplayBackground, _headline, _description, _timerColorReceiver);
}

} // namespace VORN::Tarnox
