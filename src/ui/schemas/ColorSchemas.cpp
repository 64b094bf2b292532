/*
 * Registers the family of colour records and schemas with reflection. Two roots divide it:
 * ColorData for nested records, and UIColorSchema with its ID for whole schemas. An entry names
 * its parent and lists just the fields of its own level, so a field added to a struct stays
 * unknown to reflection until it is listed in the entry for that same struct.
 */
#include "ui/schemas/ColorSchemas.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(SkinState, None, Current, Past, Locked, Owned, InProgress, Collect);
VORN_REFLECT(ColorData) {}
VORN_REFLECT(StateColorData, ColorData) {
    FIELDS(State, UseAsDefault);
}
VORN_REFLECT(UIColorSchema) {
    FIELD(ID);
}
VORN_REFLECT(StripedBackgroundColorData, ColorData) {
    // backgroundShadow begins with a small letter because the list has to use the field's own
    // spelling.
    FIELDS(Outline, ShadowBottom, ShadowLeft, ShadowRight, HighlightTop, backgroundShadow, GradientTop, GradientBottom,
           Stripes, Glow);
}
VORN_REFLECT(TimerColorData, ColorData) {
    FIELDS(Background, TimeColor, EndsInTimeColor, ClockColor);
}
VORN_REFLECT(DiscountBadgeColorData, ColorData) {
    FIELDS(Background, DiscountText);
}
VORN_REFLECT(BackgroundLabelColorData, ColorData) {
    FIELDS(BackgroundColor, TextColor);
}
VORN_REFLECT(ThumbnailColorData, ColorData) {
    FIELDS(BaseColor, GradientTop, GradientBottom, Glow, TextFontData);
}
VORN_REFLECT(ChallengeEventWidgetColorData, ColorData) {
    FIELDS(ScoreTypeBg, RewardsInfoBg, LockedOverlay, LockedInfoBg, WidgetBgColorData);
}
VORN_REFLECT(ChallengeTierColorData, ColorData) {
    FIELDS(ProgressBarOverlaySprite, ProgressBarOverlayColor, ProgressBarFillColor);
}
VORN_REFLECT(MilestoneColorData, ColorData) {
    FIELDS(BgColor, BgGradientTop, BgGradientBottom);
}
VORN_REFLECT(RewardContainerColorData, ColorData) {
    FIELDS(RewardNameFontColor);
}
VORN_REFLECT(RewardLayoutColorData, ColorData) {
    FIELDS(BaseColor, LabelFontColor);
}
// The parent is StateColorData, not ColorData, so a skin reward record also carries State and
// UseAsDefault.
VORN_REFLECT(SkinRewardColorData, StateColorData) {
    FIELDS(BackgroundColorData, BackgroundLabelColorData, TextColorData, OverlayColor);
}
VORN_REFLECT(ChallengeWidgetColorSchema, UIColorSchema) {
    FIELDS(BackgroundColor, StripedBackgroundColor, GlowColor, PrimaryText, BubbleBackgroundColor, SecondaryText,
           TimerColorData, ScoreBg, ScoreText, BottomBannerBgTop, BottomBannerBgBottom, ClaimRewardText, ChallengeIcon,
           ChallengeTierColorData, EventListColorData);
}
VORN_REFLECT(CalendarWidgetColorSchema, UIColorSchema) {
    FIELDS(TopRibbonHeader, BodyText, MegaReward, RegularReward, CompletedOverlay, MenuButtonBackground);
}
VORN_REFLECT(BasePromoWidgetColorSchema, UIColorSchema) {
    FIELDS(Headline, Description, BackgroundColorsData);
}
VORN_REFLECT(PromotionWidgetColorSchema, BasePromoWidgetColorSchema) {
    FIELDS(DiscountBadgeColorData, TimerColorData, PriceFontData, InspectFontData, PurchaseDisplayBackgroundColor,
           RibbonBackgroundColor, RibbonFontData);
}
// The longest chain here: two fields of its own, seven from PromotionWidgetColorSchema, three from
// BasePromoWidgetColorSchema and ID from UIColorSchema.
VORN_REFLECT(PromotionMixedContentWidgetColorSchema, PromotionWidgetColorSchema) {
    FIELDS(ThumbnailColorData, RewardLayoutData);
}
// Derives from the promo base and not from PromotionWidgetColorSchema, so it lists its own price,
// inspect, purchase background and timer fields. A change to those of one schema does not reach
// the other.
VORN_REFLECT(CurrencySaleWidgetColorSchema, BasePromoWidgetColorSchema) {
    FIELDS(BannerBg, BannerText, PurchasedBannerBg, PurchasedBannerText, ProductText, DiscountProductText, CrossingOut,
           PriceFontData, InspectFontData, PurchaseDisplayBackgroundColor, HeadlineText, DescriptionText,
           TimerColorData);
}
// Skips the promo base, so it has no Headline, Description or BackgroundColorsData.
VORN_REFLECT(PromotionSingleItemWidgetColorSchema, UIColorSchema) {
    FIELDS(RewardColorData, PriceFontData, BgColorData, PriceRibbonColor, OwnedBgColorData, LabelOwnedFontData,
           OwnedRibbonColor);
}
VORN_REFLECT(ModularBackgroundColorSchema, UIColorSchema) {
    FIELDS(Background, Glow, Rays, Rays_02);
}

} // namespace VORN::Tarnox
