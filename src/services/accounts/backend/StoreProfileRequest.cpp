/*
 * Maps the profile upload to its JSON keys, "profile" and "version", and describes the response
 * bases, whose transport fields stay out of the JSON.
 */
#include "services/accounts/backend/StoreProfileRequest.h"

#include "services/accounts/backend/BaseResponse.h"
#include "services/accounts/backend/RestResponse.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(RestResponse) {}
VORN_REFLECT(BaseResponse, RestResponse) {
    FIELD(ts);
    FIELD(error);
    FIELD(kind);
}
VORN_REFLECT(StoreProfileRequest) {
    FIELD(Profile, SerializedAs("profile"));
    FIELD(Version, SerializedAs("version"));
}

} // namespace VORN::Tarnox
