/*
 * Registers the scripting implementation choice with reflection as one field, "id".
 */
#include "foundation/environments/ScriptingImplementationType.h"

#include "core/Reflect.h"

namespace VORN::Build {

VORN_REFLECT(ScriptingImplementationType) {
    type.Field("id", &ScriptingImplementationType::ID);
}

} // namespace VORN::Build
