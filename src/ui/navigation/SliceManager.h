#pragma once

#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

class Transition;
class ViewBackgroundController;

/// What the slice manager needs of the top menu bar.
class BaseTopBar : public Component {
public:
    virtual void Show(TopBarElementsVisibility elements) = 0;
    virtual void Hide() = 0;
    virtual int CameraCount() const = 0;
    /// Its cameras take the depths from this one up.
    virtual void SetRenderingDepth(int firstCameraDepth) = 0;
};

/// Owns the slices on screen, back to front. It runs their transitions and life cycle, and gives each its own plane in
/// depth and its own band of camera depths, with the view's background and the top bar in between.
class SliceManager : public Component {
public:
    /// A new, initialised instance of the template; not active yet.
    Ref<Slice> GetSlice(Ref<Slice> sliceTemplate);
    /// When the transition ends, `onTransitionDone` runs and then the slice's `Show`; without a transition, neither.
    void ShowSlice(Ref<Slice> slice, Shared<Transition> transition, Shared<NavigationContext> context,
                   Delegate<> onTransitionDone = {});
    /// The slice stops being active at once, and is destroyed when the transition ends.
    void HideSlice(Ref<Slice> slice, Shared<Transition> transition, Delegate<> onClosed = {});
    void UpdateSliceNavigationContext(Ref<Slice> slice, Shared<NavigationContext> context);
    void ViewFullyShown(const std::string& sliceName, Shared<NavigationContext> context);
    /// Places the background and the top bar. `visibleViews` is newest first, and not empty.
    void UpdateSlicesAfterNavigation(std::span<const Ref<ViewConfig>> visibleViews);

    void SendToFront(Ref<Slice> slice) { Move("SendToFront", slice, INT32_MAX); }
    void SendToBack(Ref<Slice> slice) { Move("SendToBack", slice, 0); }
    void PutInSpot(Ref<Slice> slice, int spot) { Move("PutInSpot", slice, spot); }
    void PutBehindOf(Ref<Slice> slice, Ref<Slice> other) { MoveBeside("PutBehindOf", slice, other, 0); }
    void PutInFrontOf(Ref<Slice> slice, Ref<Slice> other) { MoveBeside("PutInFrontOf", slice, other, 1); }

    // Each is null when there is none; of two, the one further back.
    Ref<Slice> GetActiveSlice(std::string_view name) const;
    /// Whatever the case.
    Ref<Slice> GetActiveSliceIfContains(std::string_view text) const;
    Ref<Slice> GetSliceAt(int position) const;
    Ref<Slice> GetTopMostSlice() const { return GetSliceAt(Count() - 1); }
    const std::vector<Ref<Slice>>& ActiveSlices() const { return _activeSlices; }
    void AddAllActiveSlices(std::vector<Ref<Slice>>& list) const;

    /// Once, at start-up. The bar stays inactive until a view asks for it.
    void AssignTopBarTemplate(Ref<BaseTopBar> topBarTemplate);
    Ref<BaseTopBar> TopBar;

private:
    VORN_REFLECTED;

    void Update() override;
    int Count() const { return static_cast<int>(_activeSlices.size()); }
    /// -1 unless it is active.
    int IndexOf(const Slice* slice) const;
    void Move(std::string_view operation, Ref<Slice> slice, int spot);
    void MoveBeside(std::string_view operation, Ref<Slice> slice, Ref<Slice> other, int side);
    void RunTransition(Ref<Slice> slice, Shared<Transition> transition, Delegate<> onDone);
    void PlaceTopBar(std::span<const Ref<ViewConfig>> visibleViews);
    void UpdateRendering();

    Ref<Transform> _sliceRoot;
    Ref<Transform> _topBarRoot;
    Ref<ViewBackgroundController> _viewBackground;
    int _renderingDepthStart = 10;
    float _offsetBetweenSlices = 5000; ///< Along z; more than any slice's camera sees.

    std::vector<Ref<Slice>> _activeSlices;
    std::unordered_map<const Slice*, Shared<Transition>> _runningTransitions;
    int _nextIdentifier = 0;
    int _backgroundPosition = -1; ///< The active slice that it lies just behind; -1 for none.
    int _topBarPosition = -1;     ///< Likewise; the count of slices puts it in front of all.
};

} // namespace VORN::Tarnox
