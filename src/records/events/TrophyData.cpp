#include "records/events/TrophyData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TrophyData) {
    FIELD(Id, SerializedAs("id"));
    FIELD(Targets, SerializedAs("targets"));
}

} // namespace VORN::Tarnox
