/*
 * Ties a rival's name and score to their JSON names, with 0 as the lowest score in the schema.
 */
#include "records/accounts/LeaderboardEntryData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(LeaderboardEntryData) {
    FIELD(Name, SerializedAs("name"));
    FIELD(Score, SerializedAs("score"), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
