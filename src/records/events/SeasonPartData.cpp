#include "records/events/SeasonPartData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonPartData) {
    FIELD(TotalTokens, SerializedAs("totalTokens"), RequiredAttribute());
    FIELD(Rewards, SerializedAs("rewards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
