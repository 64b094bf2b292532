/*
 * Runs a stopwatch over the listed screens and logs a screen_shown event when the player moves
 * from one to another. View and tab signals are matched against their lists: a match goes to
 * TrackView, a miss stops the stopwatch. TrackView sends the new screen's name together with the
 * old one's name and time, then starts the time from zero. OnCreate has to run before signals can
 * count, since it subscribes and builds the id strings that views are compared with.
 */
#include "runner/analytics/AnalyticsNavigationController.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Time.h"
#include "platform/Application.h"
#include "records/AppManagers.h"
#include "runner/analytics/ScreenShownEvent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/AnalyticsNavigationContext.h"

#include <cmath>

namespace VORN::Tarnox {

std::string AnalyticsNavigationController::ScreenName(std::string_view viewId, std::string_view tabName) {
    // The first tracked screen has no previous view, and this makes that name empty rather than
    // ".".
    if (viewId.empty())
        return {};
    if (tabName.empty())
        return std::string(viewId);
    return Format("{0}.{1}", viewId, tabName);
}

void AnalyticsNavigationController::OnCreate() {
    _debug = _debug || Application::IsDebug;
    UIManager::Navigation().OnNavigationDone.Add(this, &AnalyticsNavigationController::HandleNavigatedToView);
    if (_navigationToTabEvent)
        _navigationToTabEvent->AddListener(this, &AnalyticsNavigationController::HandleNavigationToTab);
    // Cleared first so that a second OnCreate does not double the ids.
    _trackedViewsIdValues.clear();
    for (const ViewConfigId& id : _trackedViewsId)
        _trackedViewsIdValues.push_back(id.value);
}

void AnalyticsNavigationController::OnDestroy() {
    // At shutdown the UI manager may be gone before this component, so it is tested before
    // Navigation() is called.
    if (UIManager::IsInstantiated() && UIManager::Instance()->NavigationManager)
        UIManager::Navigation().OnNavigationDone.RemoveAll(this);
    if (_navigationToTabEvent)
        _navigationToTabEvent->OnTriggered.RemoveAll(this);
}

void AnalyticsNavigationController::Update() {
    if (_timerActive)
        _timeInCurrentView += Time::UnscaledDeltaTime();
}

bool AnalyticsNavigationController::ShouldReportEvent() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->TrackScreenShownEvent;
}

void AnalyticsNavigationController::Trace(std::string_view line) const {
    if (_debug)
        EngineLog::Info(line);
}

void AnalyticsNavigationController::HandleNavigatedToView(const Shared<NavigationContext>& context) {
    if (!context)
        return;
    Trace("HandleNavigatedToView " + context->ViewConfigId);
    // Returning here leaves the timer as it was, running or stopped.
    if (!ShouldReportEvent())
        return;
    if (std::ranges::find(_trackedViewsIdValues, context->ViewConfigId) != _trackedViewsIdValues.end())
        TrackView(*context, {});
    else
        _timerActive = false;
}

void AnalyticsNavigationController::HandleNavigationToTab(const TabNavigation& tabNavigation) {
    // As spelt in the logs that the analysts read.
    Trace("HandleNaviationToTab. View: " + tabNavigation.ViewConfigId + " Tab: " + tabNavigation.Name);
    if (!ShouldReportEvent())
        return;
    // View and tab must both match, so a tab of the same name under another view does not count.
    const bool tracked = std::ranges::any_of(_trackedTabNavigations, [&](const TabNavigation& each) {
        return each.ViewConfigId == tabNavigation.ViewConfigId && each.Name == tabNavigation.Name;
    });
    if (tracked)
        TrackView(NavigationContext(tabNavigation.ViewConfigId), tabNavigation.Name);
    else
        _timerActive = false;
}

void AnalyticsNavigationController::TrackView(const NavigationContext& context, const std::string& tabName) {
    // Copied before the current pair is overwritten below, because the event names both screens.
    _previousViewId = _currentViewId;
    _previousTabName = _currentTabName;
    Trace("tracking view " + context.ViewConfigId + ". " + tabName);
    if (!_previousViewId.empty())
        Trace("previous: " + _previousViewId + " tab " + _previousTabName);
    _timerActive = true;
    // The same screen again, for instance after an untracked one: the timer resumes on its old
    // total and nothing is logged. Screen A for 3 s, an untracked view for 10 s, A for 2 s and
    // then B logs B with 5000 ms for A.
    if (context.ViewConfigId == _currentViewId && tabName == _currentTabName)
        return;
    _currentViewId = context.ViewConfigId;
    _currentTabName = tabName;
    // A tab signal arrives here with a plain NavigationContext, so the cast gives null and the
    // screen data is sent empty.
    const auto* analytics = dynamic_cast<const AnalyticsNavigationContext*>(&context);
    const int milliseconds = static_cast<int>(std::nearbyint(static_cast<double>(_timeInCurrentView) * 1000.0));
    AppManagers::Analytics().LogEvent(_screenShownEvent.Configure(
        ScreenName(_currentViewId, _currentTabName), milliseconds, analytics ? analytics->TrackingData : "",
        ScreenName(_previousViewId, _previousTabName)));
    _timeInCurrentView = 0;
}

VORN_REFLECT(AnalyticsNavigationController, Component) {
    FIELDS(_trackedViewsId, _trackedTabNavigations, _navigationToTabEvent, _debug);
}

} // namespace VORN::Tarnox
