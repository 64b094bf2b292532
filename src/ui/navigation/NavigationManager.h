#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"
#include "ui/navigation/ViewConfigIds.h"
#include <deque>
#include <functional>
#include <set>

namespace VORN::Tarnox {

class InteractionBlocker;
class Slice;
class SliceManager;
class ViewConfigProvider;

/// Opens and closes views, and keeps their history. Screens never create each other: they queue a navigation to a
/// view's id, or go back. One navigation runs at a time; requests that come meanwhile wait their turn.
/// It lives on the UI root, as `UIManager::Navigation()`.
class NavigationManager : public Component {
public:
    NavigationManager();
    ~NavigationManager() override;

    void QueueNavigation(std::string viewConfigId, Shared<StateInfo> stateInfo = nullptr);
    void QueueNavigation(Shared<NavigationContext> navigationContext);
    /// The same for a view that needs no loading.
    void NavigateDirectlyTo(Ref<ViewConfig> viewConfig, Shared<StateInfo> stateInfo = nullptr);
    /// Closes the current view. Refused with a warning during a navigation, and on the last view: false then.
    bool GoBack();
    /// Goes back as soon as that is possible.
    void QueueGoBackNavigation();

    void ClearQueuedNavigations() { _navigationQueue.clear(); }
    /// Keeps only the current view.
    void ClearNavigationHistory();
    void ClearAll();

    /// Idle, and nothing was requested in this frame.
    bool IsReadyForNavigation() const { return _isReady && _lastNavigationFrame != Time::FrameCount(); }
    bool HasNavigationQueued() const { return !_navigationQueue.empty(); }
    bool HasCurrentView() const { return !_historyStack.empty(); }
    /// Both warn, and give nothing, without a current view.
    Ref<ViewConfig> CurrentView() const;
    std::string CurrentViewId() const;
    Shared<NavigationContext> CurrentViewContext() const;
    /// Newest first; all of them when `n` is below 1.
    std::vector<std::string> GetLastVisitedViewIds(int n) const;
    /// These two ignore case.
    bool IsInHistory(std::string_view id) const;
    bool IsShowingOrLoadingView(std::string_view id) const;
    /// Whether the view opened with that very context is still in the history.
    bool IsInHistory(const NavigationContext& context) const;
    /// Newest first, down to the first that hides what is below.
    std::vector<Ref<ViewConfig>> GetVisibleViews() const;

    /// The back key is for the view on top alone. A slice that answers it registers here while it is shown, in place
    /// of what it registered before; a press reaches only the slices of the current view, so that none can act for a
    /// screen that covers it. A destroyed slice drops out by itself.
    void ListenToBackKey(Slice& slice, std::function<void()> handler);
    void StopListeningToBackKey(const Slice& slice);
    /// Hands one press to the slices of the current view that listen, in the order they registered; false when none
    /// does.
    bool HandleBackKey();

    Ref<Tarnox::SliceManager> SliceManager;

    Event<> OnGoBack; ///< Also when it is then refused.
    Event<Shared<NavigationContext>> OnNavigationStarted;
    Event<ViewOcclusion> OnOcclusionUpdate;
    Event<Shared<NavigationContext>> OnNavigationDone;

private:
    VORN_REFLECTED;

    struct HistoryInfo {
        std::string ViewConfigId;
        Ref<ViewConfig> View;
        Shared<NavigationContext> Context;
    };
    struct BackKeyListener {
        Ref<Slice> Listener;
        std::function<void()> Handler;
    };
    /// A slice's transition that waits for its config's offset.
    struct DelayedStep {
        float SecondsLeft;
        std::function<void()> Run;
    };

    void Update() override;
    bool CanStartNavigation() const;
    void NavigateTo(Shared<NavigationContext> context);
    void OnViewLoaded(Ref<ViewConfig> view);
    void StartNavigation(Shared<NavigationContext> context);
    bool Accepts(const NavigationContext& context) const;
    void ShowSlices(const Shared<NavigationContext>& context);
    void FinishSlice(Shared<NavigationContext> context);
    std::set<std::string> RestoreCoveredSlices();
    void FinishGoBack();
    void AfterOffset(const TransitionConfig* config, std::function<void()> run);
    void BringViewToFront(const ViewConfig& view, const std::set<std::string>& except = {});
    void AnnounceFullyShown();
    void UnloadViewsThatLeftTheHistory();
    void SetInputBlocked(bool blocked);
    void ReleaseOverlay();
    void ShowLoadError();

    Ref<InteractionBlocker> _interactionBlocker;

    std::unique_ptr<ViewConfigProvider> _viewProvider;
    std::vector<HistoryInfo> _historyStack; ///< Oldest first.
    std::deque<Shared<NavigationContext>> _navigationQueue;
    std::vector<Ref<Slice>> _slicesToHide; ///< Active when the navigation began, and not reused by it.
    std::vector<DelayedStep> _delayedSteps;
    std::vector<BackKeyListener> _backKeyListeners;
    std::set<std::string> _loadedViewIds;
    Shared<NavigationContext> _currentContext;
    int64_t _lastNavigationFrame = -1;
    int _expectedSliceCount = 0; ///< Whose transition has not ended.
    bool _isReady = true;
    bool _hasBlockedInput = false;
    bool _holdsOverlay = false;
};

} // namespace VORN::Tarnox
