/*
 * Passes profile loading and storing on to the base class: both use the path "profile", a GET to
 * load and a POST to store.
 */
#include "services/accounts/backend/ProfileService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<GetProfileResponse> ProfileService::GetProfile() const {
    return CallGet<GetProfileResponse>("profile");
}

Task<RestResponse> ProfileService::StoreProfile(const StoreProfileRequest& data) const {
    return CallPost<RestResponse>("profile", data);
}

} // namespace VORN::Tarnox
