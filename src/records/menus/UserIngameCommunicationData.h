#pragma once

#include "core/OrderedMap.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>
#include <vector>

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
    std::string Id;   ///< The key of its last-seen time.
    int Cooldown = 0; ///< Hours before it may show again once seen.
    TooltipIdentifier Identifier = TooltipIdentifier::None;
    TooltipLocation Location = TooltipLocation::Other;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    std::string Locale; ///< The key of its text.
    Shared<RequirementsCollection> Requirements;
};

/// The tooltips of one screen, in the order in which they are tried.
struct TooltipContext {
    std::string Id;
    int MaxTooltipsPerSession = 0;
    std::vector<TooltipEntry> Entries;
};

/// The game-data section "userIngameCommunication".
struct UserIngameCommunicationData {
    OrderedMap<std::string, TooltipContext> Tooltips; ///< By the name of a slice.
};

} // namespace VORN::Tarnox
