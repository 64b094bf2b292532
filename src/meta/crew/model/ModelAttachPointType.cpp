/*
 * Registers the attach point type as a key asset with no fields of its own.
 */
#include "meta/crew/model/ModelAttachPointType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ModelAttachPointType, KeyAsset) {}

} // namespace VORN::Tarnox
