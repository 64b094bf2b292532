#pragma once

#include "profile/ProfileAccount.h"

namespace VORN::Tarnox {

/// The profile's view of `AppManagers::Auth()` and of the backend's profile service. It looks both up at each call,
/// so it may be made before them.
class AuthProfileAccount final : public IProfileAccount {
public:
    bool IsAllowToSyncToCloud() const override;
    std::string GetUserId() const override;
    bool IsLinkedToFacebook() const override;

    Task<CloudProfileDownload> GetProfile() override;
    Task<> StoreProfile(std::string document, int version) override;
};

} // namespace VORN::Tarnox
