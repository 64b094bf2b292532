#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

enum class DisplayInfoType { None, HomeButton, ShopWidget, Popup, EndRunBanner, MeMenu };

enum class CallToActionType {
    OpenPopup,
    PurchaseOrView,
    Inspect,
    OpenStore,
    OpenOffers,
    OpenChallenge,
    OpenMeCharacters,
    OpenMeBoards
};

enum class PromotionPopupType { Default, BundleWithHighlight, SingleProduct, ThreeSeparateItems, TwoBundles };
enum class PromotionShopWidgetType { Default, CurrencyPack, CurrencyBanner };
enum class PromotionEndRunBannerWidgetType { Default, SingleProduct, MixedContent };

/// The texts and colours that all displays of a promotion start from.
struct SharedPromotionDisplayData {
    /// A copy for one display. `overrider` may be null; its empty fields change nothing.
    Shared<SharedPromotionDisplayData> With(const Shared<SharedPromotionDisplayData>& overrider) const;

    std::string HeadlineTextKey;         ///< A text key; empty in an override keeps the promotion's.
    std::string DescriptionTextKey;      ///< A text key; the same.
    std::string AddedValueTextKey;       ///< A text key; the same.
    std::string AdditionalTextKey;       ///< Cannot be overridden.
    std::string LastCallNotificationKey; ///< Only the promotion's own record has it.
    std::string ColorSchema;             ///< Names a colour scheme; the same.
};

/// How a promotion looks on one surface of the menus.
struct BasePromotionDisplayData {
    virtual ~BasePromotionDisplayData() = default;
    virtual Tarnox::DisplayInfoType DisplayInfoType() const { return DisplayInfoType::None; }

    /// An empty text, or one that names no action, opens the popup.
    Tarnox::CallToActionType GetCallActionType() const;

    std::string CallToActionType = "OpenPopup"; ///< A `CallToActionType` name; an unknown one opens the popup, logged.
    std::string BackgroundImageId;              ///< An image asset id; empty for none.
    std::string IconId;                         ///< An image asset id; empty for none.
    Shared<SharedPromotionDisplayData> Overrider;         ///< This display's own texts; may be null.
    Shared<SharedPromotionDisplayData> SharedDisplayData; ///< What to show; made by the data pass.
};

struct HomeButtonPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::HomeButton; }

    bool ShowTimer = false; ///< Shows the time left.
};

struct ShopPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::ShopWidget; }

    PromotionShopWidgetType SubType = PromotionShopWidgetType::Default; ///< An unknown name reads as `Default`.
    std::string Widget;                                                 ///< Names the widget's template.
};

struct PopupPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::Popup; }

    int MainScreenCooldownSeconds = 0; ///< With 0 the popup never opens by itself.
    std::string BannerType;            ///< Names the banner's look; empty for none.
    /// Which popup; `Default` picks by the number of products. Unknown names read as `Default`.
    PromotionPopupType SubType = PromotionPopupType::Default;
};

struct EndRunBannerDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::EndRunBanner; }

    /// An unknown name reads as `Default`.
    PromotionEndRunBannerWidgetType SubType = PromotionEndRunBannerWidgetType::Default;
};

struct MeMenuPromotionDisplayData : BasePromotionDisplayData {
    Tarnox::DisplayInfoType DisplayInfoType() const override { return DisplayInfoType::MeMenu; }
};

} // namespace VORN::Tarnox
