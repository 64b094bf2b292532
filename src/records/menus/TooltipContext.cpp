#include "records/menus/TooltipContext.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TooltipContext) {
    FIELD(Id, SerializedAs("id"));
    FIELD(MaxTooltipsPerSession, SerializedAs("maxTooltipsPerSession"));
    FIELD(Entries, SerializedAs("entries"));
}

} // namespace VORN::Tarnox
