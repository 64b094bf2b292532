/*
 * Registers a hint's stored fields for reflection, leaving Context to be filled in at run time.
 */
#include "records/run/RunHint.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"

namespace VORN::Tarnox {

VORN_ENUM(RunHintCondition, None, NotOnHoverboard);

VORN_REFLECT(RunHint) {
    FIELD(Condition, EnumAsString());
    FIELD(TextKey);
    FIELD(VisualId);
    FIELD(Priority);
}

} // namespace VORN::Tarnox
