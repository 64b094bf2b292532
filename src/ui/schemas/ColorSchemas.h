/*
 * Declares plain records of colours and label styles, plus the enum and the interface they need.
 * Two roots split them: a UIColorSchema is a whole look found by its id, and a ColorData is a part
 * that a schema can hold through Shared, singly or in a vector. Receivers take a schema or a part
 * through its base, recover the type they need and paint their graphics from the fields. The
 * records do no work of their own, except that ChallengeWidgetColorSchema hands out its milestone
 * part through IMilestoneColorDataProvider.
 */
#pragma once

#include "ui/text/LabelFontData.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

// The records that restyle widgets. A colour whose alpha is 0 hides its graphic, and that is what most start as.

/// Base of the parts of a schema that a nested widget paints.
struct ColorData {
    // Virtual, so the type is polymorphic and a concrete part can be destroyed through this base.
    virtual ~ColorData() = default;
};

enum class SkinState { None, Current, Past, Locked, Owned, InProgress, Collect };

/// The look of one state of a reward widget.
struct StateColorData : ColorData {
    SkinState State = SkinState::None;
    bool UseAsDefault = false;
};

/// A named look. Its id is unique among those of its type.
struct UIColorSchema {
    // A virtual member is what lets MilestoneColorReceiver use dynamic_cast from this base to an
    // interface that it does not derive from.
    virtual ~UIColorSchema() = default;

    std::string ID;
};

// Left at its defaults it still shows the top highlight, background shadow, stripes and glow,
// because those four do not start clear.
struct StripedBackgroundColorData : ColorData {
    Color Outline = Colors::Clear;
    Color ShadowBottom = Colors::Clear;
    Color ShadowLeft = Colors::Clear;
    Color ShadowRight = Colors::Clear;
    Color HighlightTop = Colors::White;
    Color backgroundShadow = Colors::Black;
    Color GradientTop = Colors::Clear;
    Color GradientBottom = Colors::Clear;
    Color Stripes = Colors::White;
    Color Glow = Colors::White;
};

struct TimerColorData : ColorData {
    Color Background = Colors::Clear;
    Color TimeColor = Colors::Clear;
    Color EndsInTimeColor = Colors::Clear;
    Color ClockColor = Colors::Clear;
};

struct DiscountBadgeColorData : ColorData {
    Color Background = Colors::Clear;
    Color DiscountText = Colors::White;
};

struct BackgroundLabelColorData : ColorData {
    Color BackgroundColor = Colors::Clear;
    LabelFontData TextColor;
};

struct ThumbnailColorData : ColorData {
    Color BaseColor = Colors::Clear;
    Color GradientTop = Colors::Clear;
    Color GradientBottom = Colors::Clear;
    Color Glow = Colors::Clear;
    LabelFontData TextFontData;
};

struct ChallengeEventWidgetColorData : ColorData {
    Color ScoreTypeBg = Colors::Clear;
    Color RewardsInfoBg = Colors::Clear;
    Color LockedOverlay = Colors::Clear;
    Color LockedInfoBg = Colors::Clear;
    Shared<StripedBackgroundColorData> WidgetBgColorData;
};

struct ChallengeTierColorData : ColorData {
    Shared<Sprite> ProgressBarOverlaySprite;
    Color ProgressBarOverlayColor = Colors::Clear;
    // An opaque green, so a bar with no colour set still shows its fill while the overlay stays
    // clear.
    Color ProgressBarFillColor{0.3571784f, 0.8018868f, 0.2004717f, 1};
};

struct MilestoneColorData : ColorData {
    Color BgColor = Colors::Clear;
    Color BgGradientTop = Colors::Clear;
    Color BgGradientBottom = Colors::Clear;
};

struct RewardContainerColorData : ColorData {
    LabelFontData RewardNameFontColor;
};

struct RewardLayoutColorData : ColorData {
    Color BaseColor = Colors::Clear;
    LabelFontData LabelFontColor;
};

struct SkinRewardColorData : StateColorData {
    Shared<StripedBackgroundColorData> BackgroundColorData;
    // The Tarnox:: prefix is needed because the field has the same name as its type and hides it
    // inside the struct.
    Shared<Tarnox::BackgroundLabelColorData> BackgroundLabelColorData;
    LabelFontData TextColorData;
    Color OverlayColor = Colors::Clear;
};

// Lets a receiver get milestone colours from a schema without knowing its concrete type.
class IMilestoneColorDataProvider {
public:
    virtual Shared<MilestoneColorData> GetMilestoneColorData() const = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an object through this interface;
    // ownership stays with the schema.
    ~IMilestoneColorDataProvider() = default;
};

struct ChallengeWidgetColorSchema : UIColorSchema, IMilestoneColorDataProvider {
    // Hands out ChallengeIcon as it is, so an unset icon gives the caller a null to check.
    Shared<MilestoneColorData> GetMilestoneColorData() const override { return ChallengeIcon; }

    Color BackgroundColor = Colors::Clear;
    Color StripedBackgroundColor = Colors::White;
    Color GlowColor = Colors::Clear;
    LabelFontData PrimaryText;
    Color BubbleBackgroundColor = Colors::Clear;
    Color SecondaryText = Colors::Clear;
    Shared<Tarnox::TimerColorData> TimerColorData;
    Color ScoreBg = Colors::Clear;
    Color ScoreText = Colors::Clear;
    Color BottomBannerBgTop = Colors::Clear;
    Color BottomBannerBgBottom = Colors::Clear;
    LabelFontData ClaimRewardText;
    Shared<MilestoneColorData> ChallengeIcon;
    Shared<Tarnox::ChallengeTierColorData> ChallengeTierColorData;
    Shared<ChallengeEventWidgetColorData> EventListColorData;
};

struct CalendarWidgetColorSchema : UIColorSchema {
    Shared<BackgroundLabelColorData> TopRibbonHeader;
    Color BodyText = Colors::Black;
    // Each entry carries the SkinState it is for, so the two lists can style the same state
    // differently.
    std::vector<Shared<SkinRewardColorData>> MegaReward;
    std::vector<Shared<SkinRewardColorData>> RegularReward;
    Shared<BackgroundLabelColorData> CompletedOverlay;
    Color MenuButtonBackground{0, 0, 1, 1};
};

struct BasePromoWidgetColorSchema : UIColorSchema {
    LabelFontData Headline;
    LabelFontData Description;
    std::vector<Shared<StripedBackgroundColorData>> BackgroundColorsData;
};

struct PromotionWidgetColorSchema : BasePromoWidgetColorSchema {
    Shared<Tarnox::DiscountBadgeColorData> DiscountBadgeColorData;
    Shared<Tarnox::TimerColorData> TimerColorData;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor = Colors::Clear;
    Color RibbonBackgroundColor = Colors::Clear;
    LabelFontData RibbonFontData;
};

struct PromotionMixedContentWidgetColorSchema : PromotionWidgetColorSchema {
    Shared<Tarnox::ThumbnailColorData> ThumbnailColorData;
    std::vector<Shared<RewardLayoutColorData>> RewardLayoutData;
};

struct CurrencySaleWidgetColorSchema : BasePromoWidgetColorSchema {
    Color BannerBg = Colors::Clear;
    Color BannerText = Colors::Clear;
    Color PurchasedBannerBg = Colors::Clear;
    Color PurchasedBannerText = Colors::Clear;
    Color ProductText = Colors::Clear;
    Color DiscountProductText = Colors::Clear;
    Color CrossingOut = Colors::Clear;
    LabelFontData PriceFontData;
    LabelFontData InspectFontData;
    Color PurchaseDisplayBackgroundColor = Colors::Clear;
    Color HeadlineText = Colors::Clear;
    Color DescriptionText = Colors::Clear;
    Shared<Tarnox::TimerColorData> TimerColorData;
};

// Derives straight from UIColorSchema, so it has no headline, description or list of backgrounds,
// and keeps a second background, label and ribbon for the owned state.
struct PromotionSingleItemWidgetColorSchema : UIColorSchema {
    Shared<RewardContainerColorData> RewardColorData;
    LabelFontData PriceFontData;
    Shared<StripedBackgroundColorData> BgColorData;
    Color PriceRibbonColor = Colors::Clear;
    Shared<StripedBackgroundColorData> OwnedBgColorData;
    LabelFontData LabelOwnedFontData;
    Color OwnedRibbonColor = Colors::Clear;
};

struct ModularBackgroundColorSchema : UIColorSchema {
    // Opaque blue, unlike the white of the other layers, until a schema sets it.
    Color Background{0, 0, 1, 1};
    Color Glow = Colors::White;
    // White at a quarter of full alpha, so what lies behind shows through.
    Color Rays{1, 1, 1, 0.25f};
    Color Rays_02{1, 1, 1, 0.25f};
};

} // namespace VORN::Tarnox
