/*
 * Runs navigations one at a time and keeps the stack of open views. A request starts at once or
 * waits in _navigationQueue for Update; it then loads its view if needed, has to pass Accepts, and
 * shows the view's slices. Going back pops the stack, restores what the closed view covered and
 * takes away the slices that only it used. In both directions _expectedSliceCount is set before a
 * slice moves, and the slice that brings it to zero ends the navigation and sets _isReady again. A
 * slice may finish within the call that starts it, so stack, count and flags must be in place
 * first.
 */
#include "ui/navigation/NavigationManager.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "platform/Application.h"
#include "ui/InteractionBlocker.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/GoBackNavigationContext.h"
#include "ui/navigation/LibraryViewConfigProvider.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/SliceManager.h"
#include "ui/navigation/ViewConfigProvider.h"
#include "ui/transitions/InstantTransitionConfig.h"
#include "ui/transitions/TransitionConfig.h"

namespace VORN::Tarnox {

namespace {

constexpr std::string_view NotReady =
    "NavigationManager is not ready for navigation, a navigation is currently in progress.";
constexpr std::string_view NoCurrentView =
    "{0} was requested at a time where no views are available in history. Will return null. You may want to check if a "
    "current view is available before trying to fetch it.";

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

// A view that lacks a transition still opens and closes, at once.
Shared<Transition> ShowTransitionOf(const TransitionConfig* config) {
    return config ? config->GetShowTransition() : InstantTransitionConfig().GetShowTransition();
}

constexpr std::string_view EmptyContext = "Trying to Navigate with empty NavigationContext";

Shared<Transition> HideTransitionOf(const TransitionConfig* config) {
    return config ? config->GetHideTransition() : InstantTransitionConfig().GetHideTransition();
}
} // namespace

NavigationManager::NavigationManager() : _viewProvider(std::make_unique<LibraryViewConfigProvider>()) {}

// Defined here because the header only forward-declares ViewConfigProvider, and unique_ptr needs
// the complete type to delete it.
NavigationManager::~NavigationManager() = default;

void NavigationManager::QueueNavigation(std::string viewConfigId, Shared<StateInfo> stateInfo) {
    QueueNavigation(NavigationContext::Build(std::move(viewConfigId), std::move(stateInfo)));
}

// viewConfig must not be null, as it is dereferenced at once.
void NavigationManager::NavigateDirectlyTo(Ref<ViewConfig> viewConfig, Shared<StateInfo> stateInfo) {
    QueueNavigation(NavigationContext::Build(*viewConfig, std::move(stateInfo)));
}

void NavigationManager::QueueNavigation(Shared<NavigationContext> navigationContext) {
    // Noted even when the request starts right away: IsReadyForNavigation is then false for this
    // frame, so Update leaves the queue alone until a later one.
    _lastNavigationFrame = Time::FrameCount();
    if (CanStartNavigation())
        NavigateTo(std::move(navigationContext));
    else
        _navigationQueue.push_back(std::move(navigationContext));
}

// Asks only for _isReady, not for the end of a load, so the player can leave while a view is still
// loading.
void NavigationManager::QueueGoBackNavigation() {
    if (_isReady)
        GoBack();
    else
        _navigationQueue.push_back(New<GoBackNavigationContext>());
}

bool NavigationManager::CanStartNavigation() const {
    return _isReady && !_viewProvider->IsLoading();
}

void NavigationManager::Update() {
    if (HasNavigationQueued() && IsReadyForNavigation() && CanStartNavigation()) {
        // The entry leaves the queue before it runs, as the navigation's listeners may queue more
        // or clear the queue.
        const Shared<NavigationContext> next = std::move(_navigationQueue.front());
        _navigationQueue.pop_front();
        if (next.As<GoBackNavigationContext>())
            GoBack();
        else
            NavigateTo(next);
    }
    // Backwards, so that erasing a step moves only those already visited; steps added meanwhile
    // land behind the index and wait for the next frame.
    for (size_t i = _delayedSteps.size(); i-- > 0;) {
        // An offset of 0.25 at 0.1 seconds a frame goes to 0.15, 0.05 and -0.05, and the step runs
        // on the fourth visit.
        if (_delayedSteps[i].SecondsLeft > 0) {
            _delayedSteps[i].SecondsLeft -= Time::UnscaledDeltaTime();
            continue;
        }
        // Moved out and erased before the call: the step may append to the list, which can
        // reallocate it under a function that is still running.
        const auto run = std::move(_delayedSteps[i].Run);
        _delayedSteps.erase(_delayedSteps.begin() + i);
        run();
    }
}

void NavigationManager::NavigateTo(Shared<NavigationContext> context) {
    if (!context)
        return EngineLog::Error(EmptyContext); // The view that is open stays current.
    // Set before the load, since OnViewLoaded is given only the view and finds the payloads and
    // the wanted id here.
    _currentContext = context;
    if (context->ViewConfig)
        return StartNavigation(context);
    SetInputBlocked(true);
    // The flag makes this at most one hold on the overlay, which ReleaseOverlay gives back once.
    if (!std::exchange(_holdsOverlay, true))
        ThinkingOverlay::Show();
    _viewProvider->LoadView(context->ViewConfigId, {this, &NavigationManager::OnViewLoaded});
}

void NavigationManager::OnViewLoaded(Ref<ViewConfig> view) {
    // The load's hold on the screen ends here, however the navigation goes on; a go-back under way keeps its block.
    ReleaseOverlay();
    if (_isReady)
        SetInputBlocked(false);
    if (!view)
        return ShowLoadError();

    const std::string id = ToLower(view->Name());
    // A go-back during the load made what it returned to current: the player left before the view arrived.
    if (id != _currentContext->ViewConfigId) {
        // This view never enters _loadedViewIds, so the later clean-up would miss it. It stays
        // loaded if an open history entry uses the same id.
        if (!IsInHistory(id))
            _viewProvider->UnloadView(id);
        return;
    }
    // Recorded before StartNavigation, so that a view which Accepts then refuses is still unloaded
    // by the next clean-up.
    _loadedViewIds.insert(id);
    _currentContext->ViewConfig = view;
    StartNavigation(_currentContext);
}

void NavigationManager::ShowLoadError() {
    if (_currentContext->ViewConfigId == ViewConfigIds::UiDialogWindowPopupView)
        return; // It cannot report its own failure.
    // An ordinary request: it opens now or waits in the queue, and a failure to load it ends in
    // the check above instead of looping.
    QueueNavigation(ViewConfigIds::UiDialogWindowPopupView,
                    UIDialogWindowStateInfo::AsMessage(
                        LocalizationHelper::Text(LocalizationHelper::NAMESPACE_UI, "errors", "errorHeaderOops"),
                        LocalizationHelper::Text(LocalizationHelper::NAMESPACE_UI, "myData", "dataError"),
                        UIDialogWindowHelper::DefaultOKText()));
}

// Expects a context whose view is set. It runs before any state changes, so a refusal has nothing
// to undo. A view without slices must be refused: no slice would ever count down, and _isReady
// would stay false.
bool NavigationManager::Accepts(const NavigationContext& context) const {
    if (!_isReady)
        UILog().Warning(NotReady);
    else if (HasCurrentView() && _historyStack.back().View == context.ViewConfig)
        UILog().WarningFormat("Not opening {0} because it's already open and current.", context.ViewConfigId);
    else if (context.ViewConfig->DebugOnly && !Application::IsDebug)
        UILog().ErrorFormat("Not opening {0}: it is one of the developers' tools, which only --debug brings.",
                            context.ViewConfigId);
    else if (context.ViewConfig->SliceConfigList.empty())
        UILog().WarningFormat("NavigationManager will not navigate to {0} because the view has no associated slices.",
                              context.ViewConfigId);
    else
        return true;
    return false;
}

void NavigationManager::StartNavigation(Shared<NavigationContext> context) {
    const Ref<ViewConfig> view = context ? context->ViewConfig : nullptr;
    if (!view)
        return EngineLog::Error(EmptyContext);
    // Before the event, so that its listeners already find the default payloads.
    if (context->ShouldApplyDefaults)
        context->ApplyDefaultContextsFrom(view);
    // Raised before the check, so listeners also hear of navigations that are then refused and get
    // no OnNavigationDone.
    OnNavigationStarted.Raise(context);
    if (!Accepts(*context))
        return;

    // Noted again, because a load may have ended many frames after the request.
    _lastNavigationFrame = Time::FrameCount();
    _isReady = false;
    if (view->BlockInteractionDuringTransition)
        SetInputBlocked(true);
    // Taken before new slices appear. ShowSlices strikes out those it reuses, and FinishSlice
    // deals with the rest.
    _slicesToHide = SliceManager->ActiveSlices();
    _expectedSliceCount = static_cast<int>(view->SliceConfigList.size());
    // Pushed before any slice is shown, because finishing a slice reads the visible views and the
    // current entry from the stack.
    _historyStack.push_back({context->ViewConfigId, view, context});
    if (!view->ShowTransitionConfig)
        UILog().Error("The show transition config for the requested view is null. Did you remember to set this on the "
                      "view config?");

    ShowSlices(context);
    SliceManager->UpdateSlicesAfterNavigation(GetVisibleViews());
}

// Works in two passes. All slices are looked up and the reused ones struck from _slicesToHide
// first, because the second pass can already end the navigation and hide whatever is still listed.
void NavigationManager::ShowSlices(const Shared<NavigationContext>& context) {
    struct Step {
        Ref<Slice> slice;
        Ref<TransitionConfig> transition;
        bool reused;
    };
    ViewConfig& view = *context->ViewConfig;
    std::vector<Step> steps;
    for (const SliceConfig& config : view.SliceConfigList) {
        const Ref<Slice> active = SliceManager->GetActiveSlice(config.SliceName());
        std::erase(_slicesToHide, active);
        steps.push_back({active ? active : SliceManager->GetSlice(config.Slice),
                         config.OverrideViewShowTransition ? config.ShowTransitionConfig : view.ShowTransitionConfig,
                         active != nullptr});
    }

    for (const auto& [slice, transition, reused] : steps) {
        if (reused) {
            SliceManager->UpdateSliceNavigationContext(slice, context);
            SliceManager->SendToFront(slice);
            // A reused slice has no transition to wait for and counts as done now. It passes on a
            // fresh context with just the view, which is what OnNavigationDone carries if this
            // slice is the last.
            FinishSlice(New<NavigationContext>(view));
            continue;
        }
        const bool isDelayed = transition && transition->Offset > 0;
        // A slice that waits for its offset keeps its cameras off, so it isn't drawn before its
        // transition begins.
        slice->ToggleCameras(!isDelayed);
        // Captured by value, since a delayed step runs after this loop and its variables are gone.
        AfterOffset(transition, [=, this] {
            slice->EnableCameras();
            SliceManager->ShowSlice(slice, ShowTransitionOf(transition), context,
                                    {this, [=, this] { FinishSlice(context); }});
            // Slices with different offsets arrive out of order, so the view's own order is
            // restored. If the transition ended at once as the last one, FinishSlice has done this
            // already.
            if (isDelayed && !_isReady)
                BringViewToFront(*context->ViewConfig);
        });
    }
}

// Without a config or a positive offset the step runs before this returns, so callers must be
// ready for it to finish immediately.
void NavigationManager::AfterOffset(const TransitionConfig* config, std::function<void()> run) {
    if (config && config->Offset > 0)
        _delayedSteps.push_back({config->Offset, std::move(run)});
    else
        run();
}

void NavigationManager::FinishSlice(Shared<NavigationContext> context) {
    const Ref<ViewConfig> view = context->ViewConfig;
    // With three slices the count goes 3, 2, 1, 0: the first two calls only restore the order, the
    // third ends the navigation.
    if (--_expectedSliceCount > 0)
        return BringViewToFront(*view);

    // The list is emptied either way; when the view does not hide what is below, the old slices
    // just stay active.
    for (const Ref<Slice>& slice : std::exchange(_slicesToHide, {})) {
        if (view->HidePrevious)
            SliceManager->HideSlice(slice, HideTransitionOf(nullptr));
    }
    // The top bar is in place first, also after an instant transition, since tooltips may point at it.
    BringViewToFront(*view);
    // Still before _isReady is set, so a navigation that a slice requests from here is queued
    // rather than started inside this one.
    AnnounceFullyShown();
    UnloadViewsThatLeftTheHistory();
    SetInputBlocked(false);
    // Set before the events, so that their listeners can start the next navigation directly.
    _isReady = true;
    OnOcclusionUpdate.Raise(view->Occlusion);
    OnNavigationDone.Raise(context);
}

bool NavigationManager::GoBack() {
    OnGoBack.Raise();
    if (!_isReady) {
        UILog().Warning(NotReady);
        return false;
    }
    // One entry must remain: the steps below read the top of the stack after the pop.
    if (_historyStack.size() <= 1) {
        UILog().Warning("Unable to GoBack because the current view is the last recorded one in history.");
        return false;
    }

    _isReady = false;
    const Ref<ViewConfig> closing = _historyStack.back().View;
    _historyStack.pop_back();
    if (closing->BlockInteractionDuringTransition)
        SetInputBlocked(true);

    // What was covered comes back first, and the closing view is then raised above it, so its hide
    // transition plays over the restored screen.
    const std::set<std::string> returning = RestoreCoveredSlices();
    BringViewToFront(*closing, returning);
    _expectedSliceCount = static_cast<int>(closing->SliceConfigList.size());
    // A copy, as the last slice to leave may unload the view.
    for (const SliceConfig& config : std::vector(closing->SliceConfigList)) {
        // The returning views use this slice too, so it stays and counts as done without a
        // transition.
        if (returning.contains(config.SliceName())) {
            FinishGoBack();
            continue;
        }
        const Ref<TransitionConfig> transition =
            config.OverrideViewHideTransition ? config.HideTransitionConfig : closing->HideTransitionConfig;
        // Only the name is kept; the active slice is looked up when the offset has passed.
        AfterOffset(transition, [this, transition, name = config.SliceName()] {
            SliceManager->HideSlice(SliceManager->GetActiveSlice(name), HideTransitionOf(transition),
                                    {this, &NavigationManager::FinishGoBack});
        });
    }
    return true;
}

std::set<std::string> NavigationManager::RestoreCoveredSlices() {
    // GetVisibleViews lists newest first, so only its size is used. With A hiding what is below
    // and B and C on top of it, the size is 3 and the span runs A, B, C.
    const auto visible = std::span(_historyStack).last(GetVisibleViews().size());
    const Shared<NavigationContext> returning = visible.front().Context;
    // A view still loading is left behind: it is unloaded when it arrives.
    _currentContext = returning;

    // A slice that several of the views use belongs to the newest of them.
    struct Returning {
        Ref<Slice> sliceTemplate;
        Shared<NavigationContext> context;
    };
    std::vector<Returning> list;
    for (const HistoryInfo& entry : visible) {
        for (const SliceConfig& config : entry.View->SliceConfigList) {
            // If A lists bar and list, and B above it lists bar and popup, the result is list of
            // A, then bar and popup of B. Walking it in order leaves the newest view's slices in
            // front.
            std::erase_if(list, [&](const Returning& older) {
                return older.sliceTemplate->TemplateSliceName() == config.SliceName();
            });
            list.push_back({config.Slice, entry.Context});
        }
    }
    OnNavigationStarted.Raise(returning);

    std::set<std::string> names;
    for (const auto& [sliceTemplate, context] : list) {
        names.insert(sliceTemplate->TemplateSliceName());
        if (const Ref<Slice> active = SliceManager->GetActiveSlice(sliceTemplate->TemplateSliceName())) {
            SliceManager->UpdateSliceNavigationContext(active, context);
            SliceManager->SendToFront(active);
        } else {
            // Shown at once and without a callback, so it is not part of _expectedSliceCount,
            // which counts the closing view's slices alone.
            SliceManager->ShowSlice(SliceManager->GetSlice(sliceTemplate), ShowTransitionOf(nullptr), context);
        }
    }
    return names;
}

// Called once for each slice of the closed view, whether it left or was kept; the last call ends
// the go-back.
void NavigationManager::FinishGoBack() {
    if (--_expectedSliceCount > 0)
        return;
    SliceManager->UpdateSlicesAfterNavigation(GetVisibleViews());
    AnnounceFullyShown();
    SetInputBlocked(false);
    _isReady = true;
    // The closed view is off the stack by now, so it is unloaded here unless an older entry has
    // the same id.
    UnloadViewsThatLeftTheHistory();

    ViewConfig& view = *_historyStack.back().View;
    OnOcclusionUpdate.Raise(view.Occlusion);
    OnNavigationDone.Raise(New<NavigationContext>(view));
}

// Raises the slices in config order, so the last one listed ends up in front. Those not active
// yet, such as delayed ones, are skipped.
void NavigationManager::BringViewToFront(const ViewConfig& view, const std::set<std::string>& except) {
    for (const SliceConfig& config : view.SliceConfigList) {
        const Ref<Slice> slice = SliceManager->GetActiveSlice(config.SliceName());
        if (slice && !except.contains(config.SliceName()))
            SliceManager->SendToFront(slice);
    }
    SliceManager->UpdateSlicesAfterNavigation(GetVisibleViews());
}

void NavigationManager::AnnounceFullyShown() {
    // A copy, since a slice's reaction may change the history while the loop runs.
    const HistoryInfo current = _historyStack.back();
    for (const SliceConfig& config : current.View->SliceConfigList)
        SliceManager->ViewFullyShown(config.SliceName(), current.Context);
}

// Covers only views that this manager loaded; one opened through NavigateDirectlyTo is not in the
// set for that.
void NavigationManager::UnloadViewsThatLeftTheHistory() {
    std::erase_if(_loadedViewIds, [this](const std::string& id) {
        if (IsInHistory(id))
            return false;
        _viewProvider->UnloadView(id);
        return true;
    });
}

// Blocking is always passed on, but unblocking only if this manager had blocked: a second false in
// a row does nothing and leaves the blocker as others set it.
void NavigationManager::SetInputBlocked(bool blocked) {
    if (std::exchange(_hasBlockedInput, blocked) || blocked)
        _interactionBlocker->SetActiveState(blocked);
}

void NavigationManager::ReleaseOverlay() {
    if (std::exchange(_holdsOverlay, false))
        ThinkingOverlay::Hide();
}

void NavigationManager::ClearNavigationHistory() {
    if (HasCurrentView())
        _historyStack.erase(_historyStack.begin(), _historyStack.end() - 1);
    UnloadViewsThatLeftTheHistory();
}

// A load or transition under way is not stopped and still runs to its end.
void NavigationManager::ClearAll() {
    ClearQueuedNavigations();
    ClearNavigationHistory();
}

// The stack changes at the start of a navigation, so during transitions this is already the view
// being opened or returned to.
Ref<ViewConfig> NavigationManager::CurrentView() const {
    if (HasCurrentView())
        return _historyStack.back().View;
    UILog().WarningFormat(NoCurrentView, "CurrentView");
    return nullptr;
}

std::string NavigationManager::CurrentViewId() const {
    if (HasCurrentView())
        return _historyStack.back().ViewConfigId;
    UILog().WarningFormat(NoCurrentView, "CurrentViewId");
    return {};
}

// Unlike the two above, this gives null without a warning.
Shared<NavigationContext> NavigationManager::CurrentViewContext() const {
    return HasCurrentView() ? _historyStack.back().Context : nullptr;
}

void NavigationManager::ListenToBackKey(Slice& slice, std::function<void()> handler) {
    // Removing first keeps one handler per slice and moves a slice that registers again to the end
    // of the order.
    StopListeningToBackKey(slice);
    _backKeyListeners.push_back({Ref<Slice>(&slice), std::move(handler)});
}

void NavigationManager::StopListeningToBackKey(const Slice& slice) {
    std::erase_if(_backKeyListeners,
                  [&](const BackKeyListener& each) { return !each.Listener || each.Listener.Get() == &slice; });
}

bool NavigationManager::HandleBackKey() {
    if (!HasCurrentView())
        return false;
    // A reference into the stack, valid only until the handlers run, as they may change the
    // history.
    const std::string& top = _historyStack.back().ViewConfigId;
    // Over a copy: a handler may close its screen, or open another, and so change the list.
    std::vector<BackKeyListener> listeners;
    // Matched by the slice's present context, so a slice that a newer view reuses answers for that
    // view.
    for (const BackKeyListener& each : _backKeyListeners)
        if (each.Listener && each.Listener->NavigationContext &&
            EqualsIgnoreCase(each.Listener->NavigationContext->ViewConfigId, top))
            listeners.push_back(each);
    for (const BackKeyListener& each : listeners)
        if (each.Listener)
            each.Handler();
    return !listeners.empty();
}

// With A, B and C opened in that order, 2 gives C and B, and 0 gives C, B and A.
std::vector<std::string> NavigationManager::GetLastVisitedViewIds(int n) const {
    std::vector<std::string> ids;
    for (auto entry = _historyStack.rbegin(); entry != _historyStack.rend() && (n <= 0 || std::ssize(ids) < n); ++entry)
        ids.push_back(entry->ViewConfigId);
    return ids;
}

bool NavigationManager::IsInHistory(std::string_view id) const {
    return std::ranges::any_of(_historyStack,
                               [&](const HistoryInfo& entry) { return EqualsIgnoreCase(entry.ViewConfigId, id); });
}

bool NavigationManager::IsInHistory(const NavigationContext& context) const {
    return std::ranges::any_of(_historyStack,
                               [&](const HistoryInfo& entry) { return entry.Context.get() == &context; });
}

// _currentContext covers a view that is still loading and has no history entry yet.
bool NavigationManager::IsShowingOrLoadingView(std::string_view id) const {
    return (HasCurrentView() && EqualsIgnoreCase(_historyStack.back().ViewConfigId, id)) ||
           (_currentContext && EqualsIgnoreCase(_currentContext->ViewConfigId, id));
}

std::vector<Ref<ViewConfig>> NavigationManager::GetVisibleViews() const {
    std::vector<Ref<ViewConfig>> views;
    for (auto entry = _historyStack.rbegin(); entry != _historyStack.rend(); ++entry) {
        // The view that hides the others is itself included, being added before the check.
        if (views.emplace_back(entry->View)->HidePrevious)
            break;
    }
    return views;
}

VORN_REFLECT(NavigationManager, Component) {
    // Both are used without a null check, so they must be set before the first navigation.
    FIELDS(SliceManager, _interactionBlocker);
}

} // namespace VORN::Tarnox
