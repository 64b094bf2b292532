/*
 * Carries the answer to one Apple login from the plug-in's callback to the flow that awaits it.
 */
#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/signin/applesignin/AppleCredentials.h"

namespace VORN::Auth::AppleSignIn {

struct AppleAuthRequest {
    bool IsDone = false;
    std::optional<AppleCredentials> Credentials;
    std::string Error;
    bool WasCancelled = false;
};

} // namespace VORN::Auth::AppleSignIn
