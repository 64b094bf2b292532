/*
 * Registers CloudSaveFlow with the reflection system, with no fields exposed.
 */
#include "services/accounts/social/CloudSaveFlow.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(CloudSaveFlow, Component) {}

} // namespace VORN::Tarnox
