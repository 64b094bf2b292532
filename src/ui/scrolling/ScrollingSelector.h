#pragma once

#include "core/Task.h"
#include "engine/animation/Tween.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/ScrollingSelectorElement.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

/// A wheel picker over a vertical recycling list: the entry nearest to a frame is the selection, and snaps onto it.
/// It sits beside the scroll view, whose viewport and every entry are as high as that frame.
class ScrollingSelector : public Component, public IRecycleScrollingProvider, public IDragHandler {
public:
    using BuildCallback = std::function<void(UIRecycleScrollingElement&, int index)>;
    static constexpr int DelayForScrollSetupMS = 200;

    /// Ends once the first selection is shown.
    Task<> Setup(int numberOfElements, BuildCallback build, int firstSelectedIndex);

    /// -1 before the first selection.
    int SelectedElementIndex() const { return _selectedIndex; }
    /// Raises the events even when that is no change.
    void SetSelectedElementIndex(int index);
    void SnapToElement(int index);
    void SnapToElementImmediate(int index);
    void SelectPrevious();
    void SelectNext();
    void KillCurrentSnap() { _snap.Kill(); }
    VORN::ScrollRect& ScrollRect() const { return *_scrollRect; }

    void OnBeginDrag(const PointerEventData&) override;
    /// Unless a tap that ended the drag has chosen an entry, the wheel settles on the nearest once it slows down.
    void OnEndDrag(const PointerEventData&) override { _isSettling = !_snap; }

    int GetNumberOfChildren(UIRecycleScrolling&) override { return _count; }
    Ref<Transform> GetElementParent(UIRecycleScrolling&, int) override { return _elementsRoot; }
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling&, int) override { return _entryTemplate; }
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

    EngineEvent<int> SelectedIndexChanged;
    EngineEvent<int> SelectedIndexChangedByUser; ///< Only after `Setup` has ended.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnScrolled();
    void LateUpdate() override;
    float NormalizedPositionOf(int index) const;
    float DistanceFromFrame(const Component& component) const;
    int NearestIndex() const;
    void RefreshDistances();

    Ref<VORN::ScrollRect> _scrollRect;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<RectTransform> _elementsRoot;
    Ref<ScrollingSelectorElement> _entryTemplate;
    Ref<RectTransform> _selectedElementFrame;
    float _snapVelocityThreshold = 0.1f; ///< Units a second.
    float _snapTime = 0.2f;

    BuildCallback _build;
    int _count = 0;
    int _selectedIndex = -1;
    Tween _snap;
    bool _isSettling = false; ///< Let go, and waiting to slow down.
    bool _isSetUp = false;
};

} // namespace VORN::Tarnox
