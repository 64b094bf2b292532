/*
 * Registers the five text fields of an iOS signing with reflection, under names that differ from
 * the members in case.
 */
#include "foundation/environments/IOSSigning.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(IOSSigning) {
    type.Field("id", &IOSSigning::Id)
        .Field("profile", &IOSSigning::Profile)
        .Field("teamId", &IOSSigning::TeamId)
        .Field("account", &IOSSigning::Account)
        .Field("exportMethod", &IOSSigning::ExportMethod);
}

} // namespace VORN::Build
