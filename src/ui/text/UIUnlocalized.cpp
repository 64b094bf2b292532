/*
 * Registers the marker component with reflection; it has no fields.
 */
#include "ui/text/UIUnlocalized.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

VORN_REFLECT(UIUnlocalized, Component) {}

} // namespace VORN::Tarnox
