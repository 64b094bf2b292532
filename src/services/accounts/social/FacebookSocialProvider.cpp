/*
 * Signs players in through the Facebook SDK and treats the SDK, not this object, as the source of
 * the token. InitializeProviderAsync has to succeed before ConnectToProvider can do anything but
 * return false. Failures are caught here and come back as false or an empty optional, with a log
 * line where they are not expected.
 */
#include "services/accounts/social/FacebookSocialProvider.h"

#include "foundation/reporting/TarnoxException.h"
#include "platform/FacebookSdk.h"
#include "services/accounts/signin/facebook/FacebookAuthException.h"
#include "services/accounts/signin/facebook/NetworkErrorException.h"

namespace VORN::Tarnox {
using Platform::FacebookSdk;

bool FacebookSocialProvider::IsAllowed() const {
    return AgeAllowsSocialProviders();
}

// Asked of the SDK on each call and not cached, so HasToken and IsConnected follow a token that
// appears or vanishes outside this class.
std::string FacebookSocialProvider::ProviderAccessToken() const {
    const auto token = FacebookSdk::Current().CurrentAccessToken();
    return token ? token->TokenString : "";
}

Task<bool> FacebookSocialProvider::InitializeProviderAsync(bool consentGiven) {
    bool result = false;
    try {
        result = co_await _authPlugin.Init(consentGiven);
        if (!result) {
            _logger.WarningFormat("Attempt to init Facebook failed. ConsentGiven: {0}", consentGiven);
            co_return false;
        }
        // An earlier login may still be held by the SDK; it is adopted here without a dialog. The
        // result stays true without one, as it reports the initialization and not a connection.
        if (FacebookSdk::Current().IsLoggedIn() && HasToken())
            _isConnected = true;
    } catch (...) {
        LogWrapped(_logger, "FacebookSocialProvider InitializeProviderAsync", std::current_exception());
        _isConnected = false;
    }
    co_return result;
}

Task<bool> FacebookSocialProvider::ConnectToProvider() {
    FacebookSdk& sdk = FacebookSdk::Current();
    if (!sdk.IsInitialized()) {
        co_await Yield();
        _isConnected = false;
        co_return false;
    }
    if (sdk.IsLoggedIn() && HasToken()) {
        co_await Yield();
        _isConnected = true;
        co_return true;
    }
    try {
        co_await _authPlugin.RequestCredentials({}, FacebookSDKNeededPermissions);
        // The returned credentials are not used: the SDK's own state decides, so a request that
        // ends without a login or token counts as not connected.
        _isConnected = sdk.IsLoggedIn() && HasToken();
    } catch (const Auth::Facebook::NetworkErrorException&) {
        _isConnected = false;
        // Being offline explains a network error, so it is logged only when the network is up.
        if (IsNetworkAvailable())
            LogWrapped(_logger, "FacebookSocialProvider ConnectToProvider", std::current_exception());
    } catch (const OperationCanceledException&) {
        _isConnected = false;
    } catch (const Auth::Facebook::FacebookAuthException&) {
        _isConnected = false;
        LogWrapped(_logger, "FacebookSocialProvider ConnectToProvider", std::current_exception());
        // Clears a login that has lost its token, which would otherwise keep failing the check at
        // the top of this method.
        MissingTokenRecoveryAttempt();
    } catch (...) {
        LogWrapped(_logger, "FacebookSocialProvider ConnectToProvider", std::current_exception());
        _isConnected = false;
    }
    co_return _isConnected;
}

// Logs out only when the SDK reports a login but holds no token. Nothing may escape, since the
// call comes from a catch block of ConnectToProvider, whose caller expects a bool.
void FacebookSocialProvider::MissingTokenRecoveryAttempt() {
    try {
        FacebookSdk& sdk = FacebookSdk::Current();
        if (sdk.IsInitialized() && sdk.IsLoggedIn() && !sdk.CurrentAccessToken())
            sdk.LogOut();
    } catch (...) {
        _logger.Exception(
            std::make_exception_ptr(TarnoxException("FacebookSocialProvider MissingTokenRecoveryAttempt")));
    }
}

// Does nothing unless this provider itself counts as connected, so a login that the SDK holds but
// that was not adopted here is left alone.
Task<> FacebookSocialProvider::DisconnectFromProvider() {
    FacebookSdk& sdk = FacebookSdk::Current();
    if (sdk.IsInitialized() && sdk.IsLoggedIn() && _isConnected) {
        _authPlugin.Disconnect();
        _isConnected = false;
    }
    co_return;
}

// Makes a new request rather than reusing an earlier token. A cancel or an error gives an empty
// optional and leaves _isConnected as it was.
Task<std::optional<Auth::AuthProviderCredentials>> FacebookSocialProvider::GetAuthCredentials() {
    try {
        const auto credentials = co_await _authPlugin.RequestCredentials({}, FacebookSDKNeededPermissions);
        co_return Auth::AuthProviderCredentials::ForFacebook(credentials.AuthToken);
    } catch (const Auth::Facebook::NetworkErrorException&) {
        if (IsNetworkAvailable())
            LogWrapped(_logger, "FacebookSocialProvider GetAuthCredentials", std::current_exception());
    } catch (...) {
        LogWrapped(_logger, "FacebookSocialProvider GetAuthCredentials", std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace VORN::Tarnox
