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

/// An entry of a `ScrollingSelector`: a tap selects it, a drag scrolls the wheel.
class ScrollingSelectorElement : public UIRecycleScrollingElement, public IPressHandler {
public:
    void Initialize(Delegate<> onSelected);
    void Select() { _onSelected(); }
    /// In the units of the list; it goes to the animator's blend parameter.
    virtual void SetDistanceFromCenter(float distance);

    void OnPointerClick(const PointerEventData& pointer) override;

private:
    VORN_REFLECTED;
    static constexpr float InteractionChangeThreshold = 50; ///< Pixels.

    Ref<Animator> _animator; ///< May be unset.
    std::string _animationBlendParameter = "Blend";
    Delegate<> _onSelected;
};

} // namespace VORN::Tarnox
