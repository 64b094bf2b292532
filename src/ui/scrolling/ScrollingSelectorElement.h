#pragma once

#include "core/Task.h"
#include "engine/animation/Tween.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollingSelector;

/// An entry of a `ScrollingSelector`: a tap selects it, a drag that starts on it scrolls the wheel. A touch that ends
/// on the entry within 50 pixels of where it went down is a tap, also when the wheel has begun to follow it.
class ScrollingSelectorElement : public UIRecycleScrollingElement,
                                 public IPressHandler,
                                 public IHoverHandler,
                                 public IDragHandler {
public:
    void Initialize(Ref<ScrollingSelector> owner, Delegate<> onSelected);
    void Select() { _onSelected(); }
    /// In the units of the list; it goes to the animator's blend parameter.
    virtual void SetDistanceFromCenter(float distance);

    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPotentialDrag(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

private:
    VORN_REFLECTED;
    static constexpr float InteractionChangeThreshold = 50; ///< Pixels.

    Ref<Animator> _animator; ///< May be unset.
    std::string _animationBlendParameter = "Blend";
    Ref<ScrollingSelector> _owner;
    Delegate<> _onSelected;
    bool _isPointerOnTop = false;
    bool _isPressed = false;
    Vec2 _pressPosition{0};
};

} // namespace VORN::Tarnox
