#include "services/analytics/AnalyticsSampleConfiguration.h"

#include "content/assets/AssetManager.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "services/analytics/FirebaseAnalyticsImplementation.h"
#include "services/analytics/events/AssetLoadCompletionDataEvent.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnalyticsSampleConfiguration) {
    FIELDS(DidSampleRun, SampleValue, IsIAPConverted);
}

} // namespace VORN::Tarnox
