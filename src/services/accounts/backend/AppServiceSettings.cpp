#include "services/accounts/backend/AppServiceSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/RecordReader.h"

namespace VORN::Tarnox {

VORN_ENUM(AppServiceMockStrategy, None, HttpClient, Resolver);

VORN_REFLECT(AppServiceSettings) {
    FIELDS(Mock, EnforceStatusCode, DelayInMS);
    FIELD(DefaultStatusCode, DefaultValue(200));
}

} // namespace VORN::Tarnox
