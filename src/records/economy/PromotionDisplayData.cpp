/*
 * Merges the common promotion texts with a display's overrides, turns the call to action from text
 * into an enum value, and binds all display records to JSON. The merged texts are not bound,
 * because `PromotionData` derives them after loading.
 */
#include "records/economy/PromotionDisplayData.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

Shared<SharedPromotionDisplayData>
SharedPromotionDisplayData::With(const Shared<SharedPromotionDisplayData>& overrider) const {
    using Self = SharedPromotionDisplayData;
    // Works on a copy, because the common texts serve several displays and must stay unchanged.
    const auto copy = New<Self>(*this);
    // Cleared before the early return, so no merged copy carries this key, with or without an
    // override. It stays readable only on the common record.
    copy->LastCallNotificationKey.clear();
    if (!overrider)
        return copy;
    // An empty override means "not set", so it cannot blank a common text. With a common headline
    // A and description B, an override of headline C alone gives C and B.
    for (const auto text :
         {&Self::HeadlineTextKey, &Self::DescriptionTextKey, &Self::AddedValueTextKey, &Self::ColorSchema}) {
        if (!((*overrider).*text).empty())
            (*copy).*text = (*overrider).*text;
    }
    return copy;
}

CallToActionType BasePromotionDisplayData::GetCallActionType() const {
    // An empty or unknown name falls back to `OpenPopup`, but only the unknown one is logged,
    // again on each call. "OpenStore" gives `OpenStore`; a misspelt name gives an error entry and
    // `OpenPopup`.
    const auto action = TryParseEnum<Tarnox::CallToActionType>(CallToActionType);
    if (!action && !CallToActionType.empty())
        AppLegacyLoggers::Instance().Meta.ErrorFormat("Unknown call to action {0}.", CallToActionType);
    return action.value_or(CallToActionType::OpenPopup);
}

VORN_ENUM(DisplayInfoType, None, HomeButton, ShopWidget, Popup, EndRunBanner, MeMenu);
VORN_ENUM(CallToActionType, OpenPopup, PurchaseOrView, Inspect, OpenStore, OpenOffers, OpenChallenge, OpenMeCharacters,
          OpenMeBoards);
VORN_ENUM(PromotionPopupType, Default, BundleWithHighlight, SingleProduct, ThreeSeparateItems, TwoBundles);
VORN_ENUM(PromotionShopWidgetType, Default, CurrencyPack, CurrencyBanner);
VORN_ENUM(PromotionEndRunBannerWidgetType, Default, SingleProduct, MixedContent);

VORN_REFLECT(SharedPromotionDisplayData) {
    FIELD(HeadlineTextKey, SerializedAs("headlineTextKey"), IgnoreIfDefault());
    FIELD(DescriptionTextKey, SerializedAs("descriptionTextKey"), IgnoreIfDefault());
    FIELD(AddedValueTextKey, SerializedAs("addedValueTextKey"), IgnoreIfDefault());
    FIELD(AdditionalTextKey, SerializedAs("additionalTextKey"), IgnoreIfDefault());
    FIELD(LastCallNotificationKey, SerializedAs("lastCallNotificationKey"), IgnoreIfDefault());
    FIELD(ColorSchema, SerializedAs("colorSchema"), IgnoreIfDefault());
}

VORN_REFLECT(BasePromotionDisplayData) {
    // Bound as plain text without `EnumAsString`, so that `GetCallActionType` still has the
    // original name to report when it is unknown.
    FIELD(CallToActionType, SerializedAs("callToActionType"));
    FIELD(BackgroundImageId, SerializedAs("backgroundImageId"), IgnoreIfDefault());
    FIELD(IconId, SerializedAs("iconId"), IgnoreIfDefault());
    // Only the override is read from data; `SharedDisplayData` is the result of merging it.
    FIELD(Overrider, SerializedAs("override"), IgnoreIfDefault());
}

VORN_REFLECT(HomeButtonPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(ShowTimer, SerializedAs("showTimer"), IgnoreIfDefault());
}

VORN_REFLECT(ShopPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
    FIELD(Widget, SerializedAs("widget"));
}

VORN_REFLECT(PopupPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(MainScreenCooldownSeconds, SerializedAs("mainScreenCooldownSeconds"), IgnoreIfDefault());
    FIELD(BannerType, SerializedAs("bannerType"), IgnoreIfDefault());
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
}

VORN_REFLECT(EndRunBannerDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
}

// Adds no fields of its own, so the Me menu display reads just those of the base.
VORN_REFLECT(MeMenuPromotionDisplayData, BasePromotionDisplayData) {}

} // namespace VORN::Tarnox
