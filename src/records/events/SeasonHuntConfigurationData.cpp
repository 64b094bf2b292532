/*
 * Binds the prices shared by all seasons to JSON: one currency amount for skipping and two
 * conversions, with all three keys marked required.
 */
#include "records/events/SeasonHuntConfigurationData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(SeasonHuntConfigurationData) {
    FIELD(SkipPricePerToken, SerializedAs("skipPricePerToken"), RequiredAttribute());
    FIELD(EventCoinsToCoins, SerializedAs("eventCoinsToCoins"), RequiredAttribute());
    FIELD(KeysToEventCoins, SerializedAs("keysToEventCoins"), RequiredAttribute());
}

} // namespace VORN::Tarnox
