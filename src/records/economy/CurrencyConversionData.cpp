/*
 * Computes a price on a logistic curve and maps the curve's parameters to JSON.
 */
#include "records/economy/CurrencyConversionData.h"

#include "core/Math.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

// With a base of 100, steepness 1 and sheerness 0.1, 10 seconds give 100 / (1 + 0.368) = 73.1, so
// 74.
int CurrencyConversionData::Convert(float baseValue, double timeLeftSeconds) const {
    return CeilToInt(baseValue / (1 + Steepness * std::exp(-Sheerness * static_cast<float>(timeLeftSeconds))));
}

VORN_REFLECT(CurrencyConversionData) {
    FIELD(Max, SerializedAs("max"));
    FIELD(Steepness, SerializedAs("steepness"), RequiredAttribute());
    FIELD(Sheerness, SerializedAs("sheerness"), RequiredAttribute());
}

} // namespace VORN::Tarnox
