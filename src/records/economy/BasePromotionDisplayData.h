#pragma once

#include "core/Ref.h"
#include "records/economy/SharedPromotionDisplayData.h"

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

} // namespace VORN::Tarnox
