#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class TooltipParentContainerBehaviour;

/// Hides the tooltips inside its object when that is destroyed, so none outlives its screen. A container that is only
/// deactivated keeps them, and they come back with it.
class TooltipParentContainerBehaviour : public Component {
public:
    void Add(Ref<TooltipTemplate> tooltip) { _tooltips.push_back(tooltip); }
    void Remove(Ref<TooltipTemplate> tooltip) { std::erase(_tooltips, tooltip); }

private:
    /// Destruction disables first: the tooltips go back to their pool while they can still leave. Later they would go
    /// with the container, and the pool would hand out a destroyed one.
    void OnDisable() override;

    std::vector<Ref<TooltipTemplate>> _tooltips;
};

} // namespace VORN::Tarnox
