/*
 * Keeps one list of active slices, back to front, and derives their planes and camera depths from
 * its order. GetSlice makes an instance, ShowSlice puts it in the list, and HideSlice takes it out
 * before its transition plays. Both run transitions through RunTransition, which keeps at most one
 * for each slice. Once the views' slices are in the list, UpdateSlicesAfterNavigation turns the
 * views' slice counts into list positions for the background and the top bar. UpdateRendering then
 * walks the list and hands out the depths.
 */
#include "ui/navigation/SliceManager.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "ui/navigation/ViewBackgroundController.h"
#include "ui/transitions/Transition.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

template <class Matches>
Ref<Slice> FindSlice(const std::vector<Ref<Slice>>& slices, Matches matches) {
    const auto found = std::ranges::find_if(slices, [&](const Ref<Slice>& slice) { return matches(slice->SliceName); });
    return found == slices.end() ? nullptr : *found;
}

} // namespace

// A screen's own steps are guarded throughout: one that fails must not leave the navigation half done.

Ref<Slice> SliceManager::GetSlice(Ref<Slice> sliceTemplate) {
    const Ref<Slice> slice = Instantiate(sliceTemplate, _sliceRoot);
    // GetActiveSlice compares this name, so the instance takes it from its template.
    slice->SliceName = sliceTemplate->TemplateSliceName();
    slice->SetIdentifier(_nextIdentifier++);
    slice->EnableCameras();
    // Last, so that the slice's own code finds its name, identifier and cameras in place. The
    // slice is returned even if this fails.
    Guarded([&] { slice->Initialize(); });
    return slice;
}

void SliceManager::ShowSlice(Ref<Slice> slice, Shared<Transition> transition, Shared<NavigationContext> context,
                             Delegate<> onTransitionDone) {
    _activeSlices.push_back(slice);
    // PrepareShow may already use the context, as that of TabbedSlice does.
    slice->SetNavigationContext(std::move(context));
    try {
        slice->PrepareShow();
    } catch (...) {
        EngineLog::Unhandled(std::current_exception());
        FirebaseCrashlyticsWrapper::LogException(std::make_exception_ptr(TarnoxException(std::current_exception())));
    }
    // The slice was added at the end already; the move also runs UpdateRendering, which gives it
    // its plane and depths.
    SendToFront(slice);
    if (!transition)
        return;
    RunTransition(slice, transition, [slice, onTransitionDone] {
        onTransitionDone();
        Guarded([&] { slice->Show(); });
    });
}

void SliceManager::HideSlice(Ref<Slice> slice, Shared<Transition> transition, Delegate<> onClosed) {
    // onClosed still runs, so a caller that waits for it can go on.
    if (!slice) {
        UILog().Warning("Trying to close null slice");
        return onClosed();
    }
    Guarded([&] { slice->PrepareHide(); });
    // Out of the list while it still animates, so Update and the lookups by name pass it over.
    std::erase(_activeSlices, slice);
    RunTransition(slice, transition, [slice, onClosed] {
        // Guarded separately, so that a failure in Hide does not keep Cleanup from running.
        Guarded([&] { slice->Hide(); });
        Guarded([&] { slice->Cleanup(); });
        // Switched off at once: the reset of its targets would show it whole for the rest of this frame.
        slice->Owner().SetActive(false);
        Destroy(&slice->Owner());
        onClosed();
    });
}

void SliceManager::RunTransition(Ref<Slice> slice, Shared<Transition> transition, Delegate<> onDone) {
    // An earlier transition of the slice is stopped even when no new one follows. The extracted
    // node keeps it alive during the call.
    if (const auto running = _runningTransitions.extract(slice))
        running.mapped()->StopTransition();
    const Ref<AnimationTargets> targets = slice->GetAnimationTargets();
    if (!transition)
        return onDone();
    if (!targets) {
        transition->Initialize(nullptr);
        transition->StartTransition(); // Says what the slice lacks, and moves nothing.
        return onDone();               // A slice that cannot move still opens and closes.
    }

    // Stored, with its handler added, before the start, so that a transition that ends within
    // StartTransition is handled too.
    _runningTransitions[slice] = transition;
    // The entry leaves the map before onDone runs, so a new transition that onDone starts for the
    // same slice keeps its own entry.
    transition->OnDone.Add(this, [this, slice, targets, onDone] {
        const auto finished = _runningTransitions.extract(slice); // Keeps the transition until its event is over.
        targets->ResetAnimationTargets();
        onDone();
    });
    transition->Initialize(targets);
    transition->StartTransition();
}

void SliceManager::UpdateSliceNavigationContext(Ref<Slice> slice, Shared<NavigationContext> context) {
    if (IndexOf(slice) < 0)
        return UILog().Error("Attempting to update the context of a non active slice is not allowed.");
    slice->SetNavigationContext(std::move(context));
    Guarded([&] { slice->UpdateContext(); });
}

void SliceManager::ViewFullyShown(const std::string& sliceName, Shared<NavigationContext> context) {
    const Ref<Slice> slice = GetActiveSlice(sliceName);
    if (!slice)
        return UILog().Error("Attempting to inform slice is fully shown, but the slice is not active. - " + sliceName);
    slice->SetNavigationContext(std::move(context));
    Guarded([&] { slice->ViewFullyShown(); });
}

void SliceManager::Update() {
    // From the front; a slice may close itself or others meanwhile.
    for (int position = Count() - 1; position >= 0; --position) {
        // The position is checked anew each time. If the front one of three slices closes itself
        // and another, one is left: position 1 gives null and is skipped, and position 0 is still
        // updated.
        if (const Ref<Slice> slice = GetSliceAt(position))
            Guarded([&] { slice->UpdateSlice(); });
    }
}

int SliceManager::IndexOf(const Slice* slice) const {
    const auto found = std::ranges::find(_activeSlices, slice, &Ref<Slice>::Get);
    return found == _activeSlices.end() ? -1 : static_cast<int>(found - _activeSlices.begin());
}

void SliceManager::Move(std::string_view operation, Ref<Slice> slice, int spot) {
    if (std::erase(_activeSlices, slice) == 0) {
        return UILog().ErrorFormat("Unable to perform {0} on slice: {1} because the slice is not active.", operation,
                                   slice->SliceName);
    }
    // The slice is already out, so Count is one lower than before. INT32_MAX is clamped to the end
    // of the list and a negative spot to its start.
    _activeSlices.insert(_activeSlices.begin() + std::clamp(spot, 0, Count()), slice);
    UpdateRendering();
}

// Works out the spot as it will be once Move has taken the slice out. In A B C D, putting A in
// front of C gives 2 + 1 - 1 = 2, hence B C A D. Putting D behind B gives 1 with nothing to
// subtract, hence A D B C.
void SliceManager::MoveBeside(std::string_view operation, Ref<Slice> slice, Ref<Slice> other, int side) {
    const int from = IndexOf(slice), beside = IndexOf(other);
    if (beside < 0)
        return Move(operation, other, 0); // Only reports it.
    Move(operation, slice, beside + side - (from <= beside && from >= 0 ? 1 : 0));
}

Ref<Slice> SliceManager::GetActiveSlice(std::string_view name) const {
    return FindSlice(_activeSlices, [&](const std::string& sliceName) { return sliceName == name; });
}

Ref<Slice> SliceManager::GetActiveSliceIfContains(std::string_view text) const {
    return FindSlice(_activeSlices, [&](const std::string& sliceName) { return ContainsIgnoreCase(sliceName, text); });
}

Ref<Slice> SliceManager::GetSliceAt(int position) const {
    return position >= 0 && position < Count() ? _activeSlices[position] : nullptr;
}

void SliceManager::AddAllActiveSlices(std::vector<Ref<Slice>>& list) const {
    // Appends back to front and keeps what the list already holds.
    list.insert(list.end(), _activeSlices.begin(), _activeSlices.end());
}

void SliceManager::AssignTopBarTemplate(Ref<BaseTopBar> topBarTemplate) {
    TopBar = Instantiate(topBarTemplate, _topBarRoot);
    TopBar->Owner().SetActive(false);
}

void SliceManager::UpdateSlicesAfterNavigation(std::span<const Ref<ViewConfig>> visibleViews) {
    const ViewConfig& top = *visibleViews.front();
    const bool hasBackground = _viewBackground->PrepareBackgroundForView(top);
    // The top view's slices are the last in the list. With five active and two of them its own,
    // the background goes just behind index 3. This needs the slices of the view to be active
    // already.
    _backgroundPosition = hasBackground ? Count() - static_cast<int>(top.SliceConfigList.size()) : -1;
    if (TopBar)
        PlaceTopBar(visibleViews);
    UpdateRendering();
}

// Walks from the newest view down to the first that wants the bar, stepping back over the slices
// of those that do not. With five slices, a newest view of two without the bar and a next one with
// it, the position is 3, just behind the newest view. If the newest wants it, it stays 5, in front
// of all.
void SliceManager::PlaceTopBar(std::span<const Ref<ViewConfig>> visibleViews) {
    _topBarPosition = Count();
    for (const Ref<ViewConfig>& view : visibleViews) {
        if (view->TopBarVisible)
            return Guarded([&] { TopBar->Show(view->TopBarElements); });
        _topBarPosition -= static_cast<int>(view->SliceConfigList.size());
        if (_topBarPosition < 0)
            break;
    }
    _topBarPosition = -1;
    Guarded([&] { TopBar->Hide(); });
}

// Each slice takes as many depths as it has cameras. From 10, with slices of one and two cameras
// and a one-camera bar at position 1, the first slice gets 10, the bar 11 and the second slice 12
// and 13.
void SliceManager::UpdateRendering() {
    int depth = _renderingDepthStart;
    for (int i = 0; i < Count(); ++i) {
        // At a shared position the bar takes its depths first, so it comes below the background.
        if (i == _topBarPosition) {
            TopBar->SetRenderingDepth(depth);
            depth += TopBar->CameraCount();
        }
        if (i == _backgroundPosition)
            depth += _viewBackground->UpdateBackgroundDepth(depth);
        Slice& slice = *_activeSlices[i];
        slice.GetTransform().SetLocalPosition({0, 0, _offsetBetweenSlices * i});
        slice.SetRenderingDepth(depth);
        depth += slice.CameraCount();
    }
    // Also holds when slices have closed since the position was set and it now exceeds the count.
    if (_topBarPosition >= Count())
        TopBar->SetRenderingDepth(depth);
}

VORN_REFLECT(BaseTopBar, Component) {}

// Only the setup is listed; the active slices, running transitions and positions are runtime
// state.
VORN_REFLECT(SliceManager, Component) {
    FIELDS(_sliceRoot, _topBarRoot, _viewBackground, _renderingDepthStart, _offsetBetweenSlices);
}

} // namespace VORN::Tarnox
