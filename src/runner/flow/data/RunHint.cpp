/*
 * Maps a run hint to its serialized keys; the condition is stored by name, so enumerators can be
 * reordered but not renamed.
 */
#include "runner/flow/data/RunHint.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(RunHintCondition, None, NotOnHoverboard);

VORN_REFLECT(RunHint) {
    FIELD(Condition, SerializedAs("condition"), EnumAsString());
    FIELD(TextKey, SerializedAs("textKey"));
    FIELD(VisualId, SerializedAs("visualId"));
    FIELD(Priority, SerializedAs("priority"));
}

} // namespace VORN::Tarnox
