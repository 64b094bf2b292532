#pragma once

#include "core/Task.h"

namespace VORN::Tarnox {

/// What the service answered when asked for the account's cloud copy.
struct CloudProfileDownload {
    bool IsConclusive = false; ///< It said what it holds: a document, or that there is none. Not so when it failed.
    int Version = 0;           ///< The format of `Document`.
    std::string Document;      ///< Empty when there is none.
};

/// The player's account as the profile sees it: who is signed in, what is linked, and the service that keeps one
/// cloud copy for each account. The accounts service implements it; the profile manager is made with one.
/// Main thread only.
class IProfileAccount {
public:
    virtual ~IProfileAccount() = default;

    /// The network is there and the player is signed in, and not anonymously.
    virtual bool IsAllowToSyncToCloud() const = 0;
    /// Empty before there is an account.
    virtual std::string GetUserId() const = 0;
    virtual bool IsLinkedToFacebook() const = 0;

    virtual Task<CloudProfileDownload> GetProfile() = 0;
    /// Fails with the service's answer as message when it refuses.
    virtual Task<> StoreProfile(std::string document, int version) = 0;
};

} // namespace VORN::Tarnox
