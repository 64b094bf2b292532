/*
 * Reflects the fields of the stored sample, which AnalyticsManager saves as JSON.
 */
#include "services/analytics/AnalyticsSampleConfiguration.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnalyticsSampleConfiguration) {
    FIELDS(DidSampleRun, SampleValue, IsIAPConverted);
}

} // namespace VORN::Tarnox
