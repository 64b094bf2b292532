/*
 * Maps one queue entry to JSON. The type alone is required and is written by name; Placement has
 * no mapping, since it depends on the list being scanned.
 */
#include "records/menus/PopupEntry.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(PopupEntry) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(ViewConfig, SerializedAs("viewConfig"));
    FIELD(RuntimeGroup, SerializedAs("runtimeGroup"));
    FIELD(PopupIntervalMinutes, SerializedAs("popupIntervalMinutes"));
    // Left out, this cap and the two below stay 0, which lifts the limit.
    FIELD(SessionCap, SerializedAs("sessionCap"));
    FIELD(DailyCap, SerializedAs("dailyCap"));
    FIELD(TotalCap, SerializedAs("totalCap"));
    FIELD(Requirements, SerializedAs("requirements"));
}

} // namespace VORN::Tarnox
