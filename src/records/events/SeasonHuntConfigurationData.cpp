#include "records/events/SeasonHuntConfigurationData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntConfigurationData) {
    FIELD(SkipPricePerToken, SerializedAs("skipPricePerToken"), RequiredAttribute());
    FIELD(EventCoinsToCoins, SerializedAs("eventCoinsToCoins"), RequiredAttribute());
    FIELD(KeysToEventCoins, SerializedAs("keysToEventCoins"), RequiredAttribute());
}

} // namespace VORN::Tarnox
