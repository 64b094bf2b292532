#include "records/analytics/AgeGroupsData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(AgeGroupsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DataConsentAge, SerializedAs("dataConsent"), RequiredAttribute());
    FIELD(SocialProviderUsageAge, SerializedAs("socialProviderUsage"), RequiredAttribute());
}

} // namespace VORN::Tarnox
