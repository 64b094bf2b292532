/*
 * Registers the iOS architecture names, which must match the enumerators in the header.
 */
#include "foundation/environments/IdValue.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_ENUM(iOSArchitectureEnum, None, ARM64, Universal);

} // namespace VORN::Build
