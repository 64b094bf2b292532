#include "foundation/environments/BaseEnvironment.h"

#include "core/Format.h"
#include "core/Reflect.h"

namespace VORN::Build {

std::string BaseEnvironment::Line(std::string_view label, const FormatArgument& value) {
    return Format("{0}: {1}\n", label, value);
}

VORN_REFLECT(BaseEnvironment) {
    type.Abstract()
        .Field("id", &BaseEnvironment::Id)
        .Field("priority", &BaseEnvironment::Priority)
        .Field("builtInEnvironment", &BaseEnvironment::BuiltInEnvironment)
        .Field("environmentScriptingDefine", &BaseEnvironment::EnvironmentScriptingDefine);
}

} // namespace VORN::Build
