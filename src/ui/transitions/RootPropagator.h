/*
 * A non-template base, so propagators of different member types fit one list.
 */
#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN {
class CanvasGroup;
}

namespace VORN::Tarnox {

class RootPropagator : public Component {};

} // namespace VORN::Tarnox
