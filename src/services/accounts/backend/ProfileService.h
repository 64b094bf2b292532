/*
 * Offers loading and storing of the profile as tasks over the service named "profile"; storing
 * returns a plain RestResponse without profile fields.
 */
#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/GetProfileResponse.h"
#include "services/accounts/backend/StoreProfileRequest.h"

namespace VORN::Tarnox {

class ProfileService : public AppServiceBase {
public:
    ProfileService() : AppServiceBase("profile") {}
    Task<GetProfileResponse> GetProfile() const;
    Task<RestResponse> StoreProfile(const StoreProfileRequest& data) const;
};

} // namespace VORN::Tarnox
