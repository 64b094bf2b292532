#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

class MoveableTooltipBehaviour;

/// Keeps a tooltip on an anchor that moves.
class MoveableTooltipBehaviour : public Component {
public:
    /// Null stops following.
    void Follow(Ref<Transform> target) { _target = target; }

private:
    void Update() override;

    Ref<Transform> _target;
};

} // namespace VORN::Tarnox
