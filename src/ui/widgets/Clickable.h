#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class Animator;
class EventChannel;
class ScrollRect;
} // namespace VORN

namespace VORN::Tarnox {

/// Press and release for controls that may lie in a scroll list: drags go on to the list, and a press is a click only
/// if the list stayed put. All clickables share one debounce, so two cannot be hit in quick succession.
class Clickable : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    /// How far the list may move during a click, in its own units.
    static constexpr float InteractionChangeThreshold = 50;

    /// The nearest one above, unless one was set; may be null.
    Ref<ScrollRect> ParentScrollRect();
    void SetParentScrollRect(Ref<ScrollRect> scrollRect);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerEnter(const PointerEventData&) override { _isPointerOnTop = true; }
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnPotentialDrag(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    float currentDragDistance = 0;

protected:
    static constexpr const char* AnimatorParameterIsPointerOnTop = "IsPointerOnTop";
    static constexpr const char* AnimatorParameterIsPressed = "IsPressed";

    virtual void Clicked() = 0;
    virtual void UpdateVisuals() = 0;
    /// Overrides must call these.
    void OnEnable() override { UpdateVisuals(); }
    void OnDisable() override;

    void PlayClickSound() const;
    /// Logs an error when the animator lacks it.
    bool RequireParameter(std::string_view control, const char* parameter, const char* reportedAs = nullptr) const;

    Ref<Animator> _animator;
    bool _isPointerOnTop = false;
    bool _isPressed = false;
    bool _interactionChanged = false; ///< The press has turned into a drag.

private:
    VORN_REFLECTED;

    Vec3 ContentPosition();
    void CancelPress();
    bool TakeClickTurn() const;

    Ref<ScrollRect> _parentScrollRect;
    int _clickFrameDelay = 15;
    Ref<EventChannel> _clickSound; ///< May be unset.

    Vec3 _contentAtPress;
    bool _pointerExited = false;
    bool _isDragging = false;
    bool _hasLookedForScrollRect = false;
};

} // namespace VORN::Tarnox
