/*
 * Registers the asset type, which has no fields of its own.
 */
#include "runner/powers/PropertyType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PropertyType, DataAsset) {}

} // namespace VORN::Tarnox
