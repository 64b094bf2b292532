/*
 * Maps one day of a season to JSON; both keys are required, and the schema asks for at least one
 * tier.
 */
#include "records/events/SeasonPartData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonPartData) {
    FIELD(TotalTokens, SerializedAs("totalTokens"), RequiredAttribute());
    FIELD(Rewards, SerializedAs("rewards"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
