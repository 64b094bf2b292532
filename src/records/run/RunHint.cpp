#include "records/run/RunHint.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(RunHintCondition, None, NotOnHoverboard);

VORN_REFLECT(RunHint) {
    FIELD(Condition, EnumAsString());
    FIELD(TextKey);
    FIELD(VisualId);
    FIELD(Priority);
}

} // namespace VORN::Tarnox
