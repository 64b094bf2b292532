#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "services/accounts/signin/applesignin/AppleAuthRequest.h"
#include "services/accounts/signin/applesignin/AppleUserInfo.h"

namespace VORN::Auth::AppleSignIn {

enum class AppleUserCredentialState { Revoked, Authorized, NotFound };

/// The bridge to the native plug-in. One login and one state query may be pending, across instances.
class AppleSignInPlugin {
public:
    Task<AppleAuthRequest> StartAuthRequest(CancellationToken ct);
    Task<AppleUserCredentialState> GetCredentialState(std::string userID, CancellationToken ct);
    /// Success is true. Ignored when nothing is pending.
    static void LoginCompletedCallback(bool result, AppleUserInfo info);
    static void GetCredentialStateCallback(AppleUserCredentialState state);
};

} // namespace VORN::Auth::AppleSignIn
