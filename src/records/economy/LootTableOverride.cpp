/*
 * Binds a table override to JSON, where the two entry lists must keep the same order because they
 * pair up by position.
 */
#include "records/economy/LootTableOverride.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(LootTableOverride) {
    FIELD(LootTableId, SerializedAs("lootTableId"));
    FIELD(ToOverride, SerializedAs("toOverride"));
    FIELD(ToOverrideWith, SerializedAs("toOverrideWith"));
}

} // namespace VORN::Tarnox
