/*
 * Maps a screen's tooltips to JSON, with no field required; the list's order is the order of
 * trial.
 */
#include "records/menus/TooltipContext.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TooltipContext) {
    FIELD(Id, SerializedAs("id"));
    FIELD(MaxTooltipsPerSession, SerializedAs("maxTooltipsPerSession"));
    FIELD(Entries, SerializedAs("entries"));
}

} // namespace VORN::Tarnox
