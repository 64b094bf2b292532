/*
 * Maps the capitalised members of the profile answer to lower-case serialized names, on top of
 * RestResponse's fields.
 */
#include "services/accounts/backend/GetProfileResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(GetProfileResponse, RestResponse) {
    FIELD(Updated, SerializedAs("updated"));
    FIELD(Hash, SerializedAs("hash"));
    FIELD(Profile, SerializedAs("profile"));
    FIELD(Version, SerializedAs("version"));
}

} // namespace VORN::Tarnox
