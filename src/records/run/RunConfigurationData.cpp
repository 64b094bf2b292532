/*
 * Maps the run configuration to its JSON keys and looks up a currency's rate into points in a
 * nested table.
 */
#include "records/run/RunConfigurationData.h"

#include "core/Format.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

float RunConfigurationData::GetConvertionRateToPoints(CurrencyType currency) const {
    // The outer key is the currency's formatted name, so the data has to spell it the same way.
    const auto* rates = ConversationRate.Find(Format("{0}", currency));
    // A currency that lists only other targets gets 1, just like one that is not listed.
    return rates ? rates->ValueOr(PointsKey, 1) : 1;
}

VORN_REFLECT(RunConfigurationData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(ReviveCosts, SerializedAs("reviveCosts"), RequiredAttribute());
    FIELD(ConversationRate);
    FIELD(ReviveWithSingleBonusData, SerializedAs("reviveWithSingleBonusData"));
    FIELD(ReviveWithMultipleBonusData, SerializedAs("reviveWithMultipleBonusData"));
}

} // namespace VORN::Tarnox
