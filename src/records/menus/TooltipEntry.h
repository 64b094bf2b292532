#pragma once

#include "records/requirements/RequirementsCollection.h"

#include <string>

namespace VORN::Tarnox {

/// Which template a tooltip uses.
enum class TooltipIdentifier {
    None,
    GenericClickable,
    GenericDismissable,
    GenericTimer,
    GenericDouble,
    CoinMeterAwardCenter,
    CoinMeterAwardRight,
    TopRunBracketReward,
    ScoreMultiplier,
    EliteChallenge,
};

/// The button that a tooltip points at.
enum class TooltipLocation {
    Other,
    Mailbox,
    ShopButton,
    TopRunButton,
    EventsButton,
    SeasonHuntButton,
    SettingsButton,
    MeButton,
    CalendarButton,
    MissionsButton,
};

enum class TooltipArrowAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

struct TooltipEntry {
    std::string Id;   ///< Required. The key of its last-seen time in the save file.
    int Cooldown = 0; ///< Hours before it may show again once seen; 0 or less for no wait.
    /// Required, by name: its template. One without a template never shows.
    TooltipIdentifier Identifier = TooltipIdentifier::None;
    /// Required, by name: its button. It shows only while that button is on screen.
    TooltipLocation Location = TooltipLocation::Other;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft; ///< Required, by name: where its arrow sits.
    std::string Locale; ///< The text key of its text; the template may refuse an entry without the texts it needs.
    Shared<RequirementsCollection> Requirements; ///< Null lets it show.
};

} // namespace VORN::Tarnox
