#pragma once

#include "platform/Service.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VORN::Platform {

/// The Facebook sign-in service. The desktop's asks for a name and a password in the game's `SignInPrompt`, signs in
/// at the local services' stand-in for Facebook, and keeps the user id and access token across starts in
/// "signin/facebook". Main thread only, and so are its callbacks.
class FacebookSdk : public Service<FacebookSdk> {
public:
    struct AccessToken {
        std::string TokenString;
        std::string UserId;
    };
    struct LoginResult {
        bool Cancelled = false;
        std::string Error; ///< Empty on success. Holds "CONNECTION_FAILURE" when the service was out of reach.
        std::map<std::string, std::string> ErrorDictionary;
        std::string RawResult;
    };

    static std::shared_ptr<FacebookSdk> CreateDefault();

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Calls back once it is ready; at once when it was already.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> callback) = 0;
    virtual void LogOut() = 0;
    /// An empty list, or "LDU" with a country and a state, where the player has not consented.
    virtual void SetDataProcessingOptions(std::vector<std::string> options, int country = 0, int state = 0) = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};

} // namespace VORN::Platform
