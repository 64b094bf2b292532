#include "foundation/environments/AndroidMinificationType.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(AndroidMinificationType) {
    type.Field("id", &AndroidMinificationType::ID);
}

} // namespace VORN::Build
