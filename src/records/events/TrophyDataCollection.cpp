/*
 * Maps the list of trophy sets to JSON and finds one by its id, which must match exactly, letter
 * case included.
 */
#include "records/events/TrophyDataCollection.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<TrophyData> TrophyDataCollection::GetDataById(std::string_view id) const {
    return FindRecord(Sets, [&](const auto& set) { return set.Id == id; });
}

VORN_REFLECT(TrophyDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Sets, SerializedAs("sets"));
}

} // namespace VORN::Tarnox
