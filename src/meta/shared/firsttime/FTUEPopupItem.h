#pragma once

#include "engine/scene/Component.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

struct StateInfo;

/// When a popup that introduces a feature is due: from its first run target on, until the player has seen it.
class FTUEPopupItem : public DataAsset {
public:
    virtual bool ShouldShow() const;
    virtual bool ShouldShowNotification() const { return !_notificationPath.empty() && ShouldShow(); }
    /// Over its host screen, which opens first where it is set and not on show.
    void ShowPopup(Shared<StateInfo> stateInfo) const;
    void MarkAsSeen() const;
    /// Puts up the popup's badge, if it is due.
    void AddOrUpdateNotification() const;

    const std::string& ID() const { return _id; }
    bool SeenOnceClaimed() const { return _seenOnceClaimed; }
    const std::string& NotificationPath() const { return _notificationPath; }
    static int TotalRuns();

private:
    VORN_REFLECTED;

    /// Empty when it is due.
    std::string_view ReasonNotToShow() const;

    std::string _notificationPath; ///< Empty for no badge.
    std::string _targetViewId;
    /// A screen opened first for the popup to lie over, unless it is on show already; empty for none.
    std::string _hostViewId;
    std::string _id; ///< Kept in the profile once seen.
    std::vector<int> _runTargets;
    bool _requiresSocialProvider = false;
    bool _requiresFacebook = false;
    bool _showWhenConnectedToFacebook = true;
    bool _activeOnExactRuns = false; ///< Due only while the run count equals a target.
    bool _checkRewardsEnabled = false;
    bool _requiresInternetConnection = false;
    /// A gift: showing its popup leaves it due, with its badge, until the popup's button has given it.
    bool _seenOnceClaimed = false;
    bool _debug = false;
};

} // namespace VORN::Tarnox
