#pragma once

// The sign-in libraries of Game Center, Sign in with Apple and Login with Amazon. Their services exist only on other
// platforms: here `IsAvailable` is false and every request fails at once, and their bridges answer that the service
// works only on Apple devices.

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"

namespace VORN::Auth::GameCenter {

struct GameCenterCredentials {
    std::string PlayerId, PlayerName, PublicKeyUrl, Salt, Signature;
    uint64_t Timestamp = 0;
};
struct GameCenterAuthRequest {
    bool IsDone = false;
    std::optional<GameCenterCredentials> Credentials;
    std::string Error;
};
/// What the native side hands over.
struct GameCenterRequestCredentialsWrapper {
    std::string PlayerId, PlayerName, PublicKeyUrl, Salt, Signature;
    uint64_t Timestamp = 0;
    std::string Error;
};
struct GameCenterAuthException : Exception {
    using Exception::Exception;
};

/// The bridge to the native identity verification. One request may be pending, across instances.
class GameCenterPlugin {
public:
    Task<GameCenterAuthRequest> StartAuthRequest(CancellationToken ct);
    /// Success is 0. Ignored when nothing is pending.
    static void OnRequestCredentialsComplete(int result, GameCenterRequestCredentialsWrapper info);
};

class GameCenterAuthentication {
public:
    explicit GameCenterAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<GameCenterCredentials> RequestCredentials(CancellationToken ct);

private:
    Task<GameCenterCredentials> StartLoginFlow(CancellationToken ct);
    [[noreturn]] void Fail(const std::string& text) const;

    Log _logger;
    std::optional<GameCenterCredentials> _credentials;
    GameCenterPlugin _authPlugin;
};

} // namespace VORN::Auth::GameCenter

namespace VORN::Auth::AppleSignIn {

enum class UserDetectionStatus { LikelyReal, Unknown, Unsupported };
enum class AppleUserCredentialState { Revoked, Authorized, NotFound };

struct AppleCredentials {
    std::string UserId, UserName, UserEmail;
    std::string Token; ///< The identity token.
    UserDetectionStatus DetectionStatus = UserDetectionStatus::LikelyReal;
};
struct AppleAuthRequest {
    bool IsDone = false;
    std::optional<AppleCredentials> Credentials;
    std::string Error;
    bool WasCancelled = false;
};
/// What the native side hands over.
struct AppleUserInfo {
    std::string userId, email, displayName, idToken, error;
    bool userHasCancelled = false;
    UserDetectionStatus userDetectionStatus = UserDetectionStatus::LikelyReal;
};
struct AppleAuthException : Exception {
    using Exception::Exception;
};

/// The bridge to the native plug-in. One login and one state query may be pending, across instances.
class AppleSignInPlugin {
public:
    Task<AppleAuthRequest> StartAuthRequest(CancellationToken ct);
    Task<AppleUserCredentialState> GetCredentialState(std::string userID, CancellationToken ct);
    /// Success is true. Ignored when nothing is pending.
    static void LoginCompletedCallback(bool result, AppleUserInfo info);
    static void GetCredentialStateCallback(AppleUserCredentialState state);
};

class AppleSignInAuthentication {
public:
    explicit AppleSignInAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<AppleUserCredentialState> GetCredentialsState(std::string userID, CancellationToken ct);
    Task<AppleCredentials> RequestCredentials(CancellationToken ct);

private:
    Task<AppleCredentials> StartLoginFlow(CancellationToken ct);
    [[noreturn]] void Fail(const std::string& text) const;

    Log _logger;
    std::optional<AppleCredentials> _credentials;
    AppleSignInPlugin _authPlugin;
};

} // namespace VORN::Auth::AppleSignIn

namespace VORN::Auth::Amazon {

struct AmazonCredentials {
    std::string UserID, UserName, AuthToken;
};
struct AuthenticationException : Exception {
    using Exception::Exception;
};

/// Login with Amazon. Only its interface exists here: its plug-in is an Android one of another store.
class AmazonAuthentication {
public:
    explicit AmazonAuthentication(Log logger) : _logger(std::move(logger)) {}

    bool IsAvailable() const { return false; }
    Task<AmazonCredentials> RequestCredentials(CancellationToken ct);
    void Disconnect();

private:
    Log _logger;
};

} // namespace VORN::Auth::Amazon
