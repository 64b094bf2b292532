#include "records/analytics/AgeGroupsData.h"

#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(AgeGroupsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DataConsentAge, SerializedAs("dataConsent"), RequiredAttribute());
    FIELD(SocialProviderUsageAge, SerializedAs("socialProviderUsage"), RequiredAttribute());
}

} // namespace VORN::Tarnox
