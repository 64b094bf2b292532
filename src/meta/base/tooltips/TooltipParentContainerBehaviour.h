#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class TooltipParentContainerBehaviour;

/// Hides the tooltips inside its object when that is disabled or destroyed, so none outlives its screen.
class TooltipParentContainerBehaviour : public Component {
public:
    void Add(Ref<TooltipTemplate> tooltip) { _tooltips.push_back(tooltip); }
    void Remove(Ref<TooltipTemplate> tooltip) { std::erase(_tooltips, tooltip); }

private:
    /// Sends its tooltips back to their pool while they can still leave: once the container is being destroyed, they
    /// would go with it, and the pool would hand out a destroyed one.
    void OnDisable() override;

    std::vector<Ref<TooltipTemplate>> _tooltips;
};

} // namespace VORN::Tarnox
