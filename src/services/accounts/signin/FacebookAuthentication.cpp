/*
 * Signs the player in through the Facebook SDK and keeps the user id and token for later calls.
 * `Init` has to come first: it starts the SDK, passes on the consent and picks up a session the
 * SDK already holds. `RequestCredentials` then answers from the cache, from that session or from a
 * new login, and `Disconnect` clears both cache and session. The SDK's callbacks are turned into
 * awaitable tasks by a `TaskSource`.
 */
#include "services/accounts/signin/FacebookAuthentication.h"

#include "core/Text.h"

#include <regex>

namespace VORN::Auth::Facebook {

using Platform::FacebookSdk;

// Masks in two passes. The first handles quoted JSON members: "access_token":"abc" becomes
// "access_token":"***". The second handles plain pairs: access_token=abc&x=1 becomes
// access_token=***&x=1. It leaves the first pass's output alone, because there a quote stands
// between the name and the colon.
std::string MaskTokens(std::string_view text) {
    static const std::regex member(R"re(("[^"]*token[^"]*"\s*:\s*)"(?:[^"\\]|\\.)*")re", std::regex::icase);
    static const std::regex pair(R"re(([A-Za-z_]*token[A-Za-z_]*\s*[=:]\s*)[^\s,;&"}]+)re", std::regex::icase);
    const std::string members = std::regex_replace(std::string(text), member, "$1\"***\"");
    return std::regex_replace(members, pair, "$1***");
}

Task<bool> FacebookAuthentication::Init(bool hasUserConsent) {
    FacebookSdk& sdk = FacebookSdk::Current();
    bool initialized = true;
    if (sdk.IsInitialized()) {
        co_await Yield();
        _logger.Warning("Init called but Facebook SDK already initialized. Setting consent only.");
        SetConsent(hasUserConsent);
    } else {
        initialized = co_await InitFacebookAsync(hasUserConsent);
    }
    // Lets `RequestCredentials` answer without a login when the SDK already has a session.
    if (initialized && sdk.IsLoggedIn())
        if (const auto token = sdk.CurrentAccessToken())
            _credentials = {token->UserId, token->TokenString};
    co_return initialized;
}

Task<bool> FacebookAuthentication::InitFacebookAsync(bool hasUserConsent) {
    TaskSource<bool> done;
    // The callback uses `this`, so the object must live until the SDK has answered. Consent is set
    // before the result, so whoever awaits it finds the consent applied.
    FacebookSdk::Current().Init([this, done, hasUserConsent] {
        SetConsent(hasUserConsent);
        done.TrySetResult(FacebookSdk::Current().IsInitialized());
    });
    co_return co_await done.GetTask();
}

void FacebookAuthentication::SetConsent(bool consentGiven) {
    if (consentGiven)
        FacebookSdk::Current().SetDataProcessingOptions({});
    else
        FacebookSdk::Current().SetDataProcessingOptions({"LDU"}, 1, 1000);
}

Task<FacebookSdk::LoginResult> FacebookAuthentication::ConnectToFacebookAsync(std::vector<std::string> permissions) {
    TaskSource<FacebookSdk::LoginResult> done;
    FacebookSdk::Current().LogInWithReadPermissions(
        std::move(permissions), [done](FacebookSdk::LoginResult result) { done.TrySetResult(result); });
    co_return co_await done.GetTask();
}

// The permissions matter only if a login is needed; a cached token or an open SDK session ignores
// them.
Task<FacebookCredentials> FacebookAuthentication::RequestCredentials(CancellationToken ct,
                                                                     std::vector<std::string> permissions) {
    FacebookSdk& sdk = FacebookSdk::Current();
    if (!_credentials.AuthToken.empty()) {
        co_await Yield();
        ct.ThrowIfCancellationRequested();
        co_return _credentials;
    }
    if (!sdk.IsInitialized())
        Fail("Facebook SDK is not initialized. Please call the async Init function.");
    if (!sdk.IsLoggedIn()) {
        const FacebookSdk::LoginResult result = co_await ConnectToFacebookAsync(std::move(permissions));
        if (result.Cancelled) {
            const std::string text = "Facebook Login Canceled: " + result.Error;
            _logger.Error(text);
            throw OperationCanceledException(text);
        }
        if (!result.Error.empty()) {
            _logger.Error("Facebook SDK Error: " + MaskTokens(result.Error));
            if (!result.ErrorDictionary.empty()) {
                std::vector<std::string> members;
                for (const auto& [key, value] : result.ErrorDictionary)
                    members.push_back(
                        Format("\"{0}\":\"{1}\"", key, ContainsIgnoreCase(key, "token") ? std::string("***") : value));
                _logger.Error("Facebook SDK ErrorDictionary: {" + Join(members, ",") + "}");
            }
            if (!result.RawResult.empty())
                _logger.Error("Facebook SDK RawResult " + MaskTokens(result.RawResult));
            // Both spellings are needed, as neither contains the other. They get their own
            // exception type, so callers can tell a lost connection from a refused login.
            if (Contains(result.Error, "CONNECTION_FAILURE") || Contains(result.Error, "CONNECT_FAILURE"))
                throw NetworkErrorException(result.Error);
            throw FacebookAuthException("Facebook SDK Error: " + result.Error);
        }
    }
    // The login itself does not see the token, so a cancellation during it takes effect here. The
    // SDK session stays, and the next call can use it without a new login.
    ct.ThrowIfCancellationRequested();
    if (!sdk.IsLoggedIn())
        Fail("There was an error in the Facebook SDK login call.");
    const auto token = sdk.CurrentAccessToken();
    if (!token)
        Fail("Facebook SDK logged in but AccessToken is null");
    _credentials = {token->UserId, token->TokenString};
    co_await Yield();
    co_return _credentials;
}

void FacebookAuthentication::Disconnect() {
    // Cleared even when the SDK has no session; otherwise `RequestCredentials` would go on
    // returning the old token.
    _credentials = {};
    FacebookSdk& sdk = FacebookSdk::Current();
    if (sdk.IsInitialized() && sdk.IsLoggedIn())
        sdk.LogOut();
}

void FacebookAuthentication::Fail(const std::string& text) const {
    _logger.Error(text);
    throw FacebookAuthException(text);
}

} // namespace VORN::Auth::Facebook
