#pragma once

#include "core/Event.h"
#include "meta/base/WorldTourStateInfo.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ParticipationCost.h"
#include "records/challenges/TopRunResult.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"
#include "ui/navigation/DefaultNavigationContextBase.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/StateInfo.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ChallengeRequirements;
struct ChallengeUIData;

/// Opens the challenge-started or challenge-completed popup on one challenge.
struct ChallengePopupStateInfo : StateInfo {
    /// The player's instance of `ChallengeId`; null when they hold none.
    Shared<ChallengeInstanceData> Challenge() const;

    std::string ChallengeId;
    std::string PreviousViewId; ///< "ui_end_run_view" from the end screen, else empty.
};

/// Opens a view on one challenge: the challenge popup, its info block, and the buttons that lead to it.
struct ChallengeStateInfo : StateInfoWithCallbacks {
    /// Copies the challenge's; `relatedChallenge` may be null.
    static Shared<ChallengeStateInfo> From(const ChallengeInstanceData& challenge,
                                           const ChallengeInstanceData* relatedChallenge, bool accessEnabled);

    std::string ChallengeID;
    ChallengeKind RelatedChallengeKind = ChallengeKind::None; ///< `None` without a related challenge.
    std::string TargetCity;
    Shared<ParticipationCost> ParticipationData; ///< Null for free access.
    Tarnox::ChallengeKind ChallengeKind = ChallengeKind::Daily;
    bool accessEnabled = false; ///< Whether the view's travel and access buttons work.
};

/// Opens the result of a finished tournament week.
struct GetResultStateInfo : StateInfo {
    TopRunResult Result;
};

/// On the way to a challenge's city, or back from one.
struct TravelingStateInfo : StateInfo {
    bool IsReturning() const { return !TargetChallenge; }
    /// The target, else the challenge being played; null for neither.
    Shared<ChallengeInstanceData> GetTargetChallengeOrDefault() const;

    Shared<ChallengeInstanceData> TargetChallenge; ///< Null on the way back.
    std::string TargetCityID;
    Shared<StateInfo> Origin; ///< Of the screen that sent the player.
    Delegate<> OnLoadCitySuccess;
    Delegate<> OnLoadCityFailure; ///< Another city, or none, came instead; the loading screen has closed.
};

struct SelectCrewStateInfo : StateInfo {
    std::vector<std::string> Characters; ///< The required characters, in the challenge's order.
    std::vector<std::string> Boards;     ///< The required boards; shown only when no character is required.
    Delegate<> HandleTravel;             ///< What "Play" does once the item is selected.
    std::string ChallengeId;
    Shared<ChallengeRequirements> Requirements; ///< Names the characters and boards to choose from.
    Shared<ChallengeUIData> UIData;             ///< May be null.
};

/// Opens a tabbed screen on its challenge tab while there is a challenge to play or claim, else on its event tab.
class ChallengeNavigationContext : public DefaultNavigationContextBase {
public:
    static constexpr std::string_view MenuItem = "ChallengeNavigationContext";

    Shared<StateInfo> GetStateInfo() const override;
    int GetDefaultIndex() const;

private:
    VORN_REFLECTED;

    int _challengeIndex = 0; ///< The challenge tab's index, from 0; a wrong one opens another tab or none.
    int _eventIndex = 0;     ///< The event tab's index, from 0; a wrong one opens another tab or none.
};

} // namespace VORN::Tarnox
