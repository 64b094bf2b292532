/*
 * Registers the compression choice with reflection as one field, "id".
 */
#include "foundation/environments/CompressionType.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(CompressionType) {
    type.Field("id", &CompressionType::ID);
}

} // namespace VORN::Build
