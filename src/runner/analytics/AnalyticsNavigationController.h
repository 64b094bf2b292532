#pragma once

#include "runner/analytics/ScreenShownEvent.h"
#include "ui/navigation/EventChannelTabNavigation.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

class NavigationContext;

/// Reports each screen that the player sees, and how long the one before was shown, as "screen_shown". Only the views
/// and tabs on its lists count; time on any other screen is left out. Main thread only.
class AnalyticsNavigationController : public Component {
public:
    /// "view" alone, or "view.tab"; empty without a view.
    static std::string ScreenName(std::string_view viewId, std::string_view tabName);

    void HandleNavigatedToView(const Shared<NavigationContext>& context);
    void HandleNavigationToTab(const TabNavigation& tabNavigation);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    VORN_REFLECTED;

    static bool ShouldReportEvent();
    void TrackView(const NavigationContext& context, const std::string& tabName);
    void Trace(std::string_view line) const;

    std::vector<ViewConfigId> _trackedViewsId;
    std::vector<TabNavigation> _trackedTabNavigations;
    Ref<EventChannelTabNavigation> _navigationToTabEvent; ///< May be unset.
    bool _debug = false;                                  ///< Trace lines in the log.

    std::vector<std::string> _trackedViewsIdValues;
    std::string _currentViewId;
    std::string _currentTabName;
    std::string _previousViewId;
    std::string _previousTabName;
    bool _timerActive = false;
    float _timeInCurrentView = 0;       ///< Seconds, unscaled.
    ScreenShownEvent _screenShownEvent; ///< Filled anew for each screen.
};

} // namespace VORN::Tarnox
