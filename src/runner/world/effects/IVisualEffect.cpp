#include "runner/world/effects/IVisualEffect.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

// Registers the abstract base, with Play and Stop reachable by name.
VORN_REFLECT(IVisualEffect, Component) {
    type.Abstract();
    METHODS(Play, Stop);
}

} // namespace VORN::Tarnox
