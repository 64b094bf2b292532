/*
 * Reflects the type without fields; the base lists the shared ones.
 */
#include "foundation/animation/SetRandomIntParameterBehaviour.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(SetRandomIntParameterBehaviour, RandomIntParameterBehaviour) {}

} // namespace VORN
