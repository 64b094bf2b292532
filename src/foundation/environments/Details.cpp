/*
 * Looks up the build details asset by its fixed name and registers its two fields.
 */
#include "foundation/environments/Details.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"

namespace VORN::Build {

Ref<Details> Details::Instance() {
    return Assets::TryLoad<Details>("BuildDetails");
}

VORN_REFLECT(Details, DataAsset) {
    FIELDS(BuildIdentifier, BuildNumber);
}

} // namespace VORN::Build
