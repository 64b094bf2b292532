/*
 * Gives the option types their field names for reflection: an id-based choice has the single field
 * "id", and the iOS signing has five text fields.
 */
#include "foundation/environments/BuildOptions.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(AndroidSigning) {
    type.Field("id", &AndroidSigning::ID);
}

VORN_REFLECT(AndroidMinificationType) {
    type.Field("id", &AndroidMinificationType::ID);
}

VORN_REFLECT(CompressionType) {
    type.Field("id", &CompressionType::ID);
}

VORN_REFLECT(ScriptingImplementationType) {
    type.Field("id", &ScriptingImplementationType::ID);
}

// Repeats the enumerators of the header, so a new one has to be added in both places.
VORN_ENUM(iOSArchitectureEnum, None, ARM64, Universal);

VORN_REFLECT(IOSSigning) {
    type.Field("id", &IOSSigning::Id)
        .Field("profile", &IOSSigning::Profile)
        .Field("teamId", &IOSSigning::TeamId)
        .Field("account", &IOSSigning::Account)
        .Field("exportMethod", &IOSSigning::ExportMethod);
}

} // namespace VORN::Build
