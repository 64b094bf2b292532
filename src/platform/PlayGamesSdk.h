#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

namespace VORN::Platform {

/// The Play Games sign-in service. The desktop's asks for a name and a password in the game's `SignInPrompt`, signs in
/// at the local services' stand-in for Play Games, and keeps the player (id, name and sign-in token) across starts in
/// "signin/play". Each server auth code is fresh and good once. Main thread only, and so are its callbacks.
class PlayGamesSdk : public Service<PlayGamesSdk> {
public:
    enum class SignInStatus { Success, NetworkError, Canceled, InternalError, DeveloperError };

    static std::shared_ptr<PlayGamesSdk> CreateDefault();
    static std::string StatusName(SignInStatus status);

    /// Once, before the rest: whether codes for a game's server are wanted, and whether each forces a new consent.
    virtual void Initialize(bool requestServerAuthCode, bool forceRefresh) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Both are empty while nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    /// `alwaysPrompt` lets it show its dialog.
    virtual void Authenticate(bool alwaysPrompt, std::function<void(SignInStatus)> callback) = 0;
    /// Calls back with a new code, or with an empty text when none could be had.
    virtual void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string code)> callback) = 0;
    virtual void SignOut() = 0;
};

} // namespace VORN::Platform
