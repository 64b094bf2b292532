/*
 * Registers the abstract payload maker for reflection as a data asset without fields.
 */
#include "ui/navigation/DefaultNavigationContextBase.h"

#include "core/Reflect.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultNavigationContextBase, DataAsset) {}

} // namespace VORN::Tarnox
