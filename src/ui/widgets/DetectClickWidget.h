#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"

namespace VORN::Tarnox {

/// Reports touches anywhere on the screen, or outside one rectangle, without catching them.
class DetectClickWidget : public Component {
public:
    void AddClickListener(const Delegate<>& listener) { _onClick.Add(listener); }
    void RemoveClickListener(const Delegate<>& listener) { _onClick.Remove(listener); }

private:
    VORN_REFLECTED;

    void Update() override;
    bool IsOutsideArea(Vec2 screenPoint) const;

    bool _useNegativeAreaCheck = false;
    bool _activateOnTouchDown = false;
    Ref<RectTransform> _noClickArea;
    EngineEvent<> _onClick;
    bool _isClicking = false;
};

} // namespace VORN::Tarnox
