#include "foundation/environments/AndroidSigning.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(AndroidSigning) {
    type.Field("id", &AndroidSigning::ID);
}

} // namespace VORN::Build
