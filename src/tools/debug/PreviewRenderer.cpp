#include "tools/debug/PreviewRenderer.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PreviewRenderer, Component) {}

} // namespace VORN::Tarnox
