/*
 * Registers the plain localized label, whose behaviour is all inherited.
 */
#include "ui/text/UILocalized.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

VORN_REFLECT(UILocalized, BaseLocalized) {}

} // namespace VORN::Tarnox
