/*
 * Signs a player in to Facebook by wrapping the SDK's callbacks in tasks, and masks tokens in the
 * SDK texts it logs. Init must finish first: RequestCredentials fails on an SDK that isn't
 * initialized, unless credentials are held. Both store the SDK's access token in `_credentials`,
 * which answers later requests until Disconnect clears it. MaskTokens makes two passes over a
 * text, first for quoted members and then for bare pairs.
 */
#include "services/accounts/signin/facebook/FacebookAuthentication.h"

#include "core/Text.h"
#include "services/accounts/signin/facebook/FacebookAuthException.h"
#include "services/accounts/signin/facebook/FacebookCredentials.h"
#include "services/accounts/signin/facebook/NetworkErrorException.h"

namespace VORN::Auth::Facebook {

using Platform::FacebookSdk;
namespace {

// A scan rather than a pattern: a log line holds whatever a library sends, and a backtracking matcher's depth grows
// with the length of the text.

bool IsNameCharacter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') || character == '_';
}

bool IsSpace(char character) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool EndsBareValue(char character) {
    // A bare value ends at a space, at a separator of a list or query string, or at the quote or
    // brace that closes JSON around it.
    return IsSpace(character) || character == ',' || character == ';' || character == '&' || character == '"' ||
           character == '}';
}

bool HoldsToken(std::string_view name) {
    constexpr std::string_view token = "token";
    const auto lower = [](char character) {
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    };
    // The projection folds the name alone, as the searched word is lower case already:
    // `AccessToken` and `ACCESS_TOKEN` both match.
    return !std::ranges::search(name, token, {}, lower).empty();
}

size_t SkipSpaces(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

/// `"…token…": "value"` becomes `"…token…": "***"`; a value that the text cuts short is masked to its end.
std::string MaskQuotedMembers(std::string_view text) {
    std::string masked;
    masked.reserve(text.size());
    // Marks how much of the input is already in `masked`. Unchanged text is appended in one piece,
    // up to the next masked value or at the end.
    size_t copied = 0;
    for (size_t open = text.find('"'); open != std::string_view::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        const size_t colon = SkipSpaces(text, close + 1);
        // The text's size stands for "no value here", which covers both a missing colon and a text
        // that ends after it.
        const size_t value = colon < text.size() && text[colon] == ':' ? SkipSpaces(text, colon + 1) : text.size();
        if (value == text.size() || text[value] != '"' || !HoldsToken(text.substr(open + 1, close - open - 1))) {
            // Moves on by one quote, not two, so a stray quote can't put the pairing out of step.
            // In `5" "token":"x"` the first pair encloses a space and is dropped, then its closing
            // quote opens `"token"`, which is masked.
            open = close;
            continue;
        }
        size_t end = value + 1;
        // A backslash takes the next character with it, so an escaped quote doesn't end the value:
        // in `"a\"b"` the scan stops at the last quote.
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        masked.append(text.substr(copied, value - copied)).append("\"***\"");
        // A value cut short leaves `end` at the text's size, or one past it after a final
        // backslash. The cap keeps the last `substr` from throwing on a start beyond the end.
        copied = std::min(end + 1, text.size());
        open = text.find('"', copied);
    }
    return masked.append(text.substr(copied));
}

/// `…token…=value` and `…token…: value` become `…token…=***`.
std::string MaskBarePairs(std::string_view text) {
    std::string masked;
    masked.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (!IsNameCharacter(text[at])) {
            masked += text[at++];
            continue;
        }
        // Takes the whole name at once, so that it is judged as a unit and not again from its
        // middle.
        size_t nameEnd = at;
        while (nameEnd < text.size() && IsNameCharacter(text[nameEnd]))
            ++nameEnd;
        const size_t sign = SkipSpaces(text, nameEnd);
        const bool paired =
            HoldsToken(text.substr(at, nameEnd - at)) && sign < text.size() && (text[sign] == '=' || text[sign] == ':');
        // For a name without a pair, `value` and `end` both stay at the name's end, which leads to
        // the plain copy below.
        const size_t value = paired ? SkipSpaces(text, sign + 1) : nameEnd;
        size_t end = value;
        while (paired && end < text.size() && !EndsBareValue(text[end]))
            ++end;
        // Also true for a pair with an empty value. Only the name is copied, and the scan goes on
        // with the character after it.
        if (end == value) {
            masked.append(text.substr(at, nameEnd - at));
            at = nameEnd;
            continue;
        }
        // Keeps name, sign and spaces as they were. `access_token=abc&x=1` gives
        // `access_token=***`, then the scan resumes at `&` and copies `&x=1` unchanged.
        masked.append(text.substr(at, value - at)).append("***");
        at = end;
    }
    return masked;
}
} // namespace

std::string MaskTokens(std::string_view text) {
    // The second pass leaves masked members alone, since a quote stands between their name and the
    // colon. It still reaches pairs inside other strings: `"msg":"token=abc"` becomes
    // `"msg":"token=***"`.
    return MaskBarePairs(MaskQuotedMembers(text));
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
    // Takes over a session that the SDK already holds, so RequestCredentials can answer without a
    // dialog.
    if (initialized && sdk.IsLoggedIn())
        if (const auto token = sdk.CurrentAccessToken())
            _credentials = {token->UserId, token->TokenString};
    co_return initialized;
}

Task<bool> FacebookAuthentication::InitFacebookAsync(bool hasUserConsent) {
    TaskSource<bool> done;
    // The callback uses `this`, so this object must outlive the SDK's start. The captured source
    // completes the task awaited below.
    FacebookSdk::Current().Init([this, done, hasUserConsent] {
        // Consent is set before the task completes, so the options are in place when the awaiting
        // code goes on.
        SetConsent(hasUserConsent);
        done.TrySetResult(FacebookSdk::Current().IsInitialized());
    });
    co_return co_await done.GetTask();
}

void FacebookAuthentication::SetConsent(bool consentGiven) {
    // The empty list lifts the limit; "LDU" is Facebook's Limited Data Use option.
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
    // An SDK that is logged in already skips the dialog, and `permissions` goes unused.
    if (!sdk.IsLoggedIn()) {
        const FacebookSdk::LoginResult result = co_await ConnectToFacebookAsync(std::move(permissions));
        // Tested before Error, because a cancelled login may carry an error text and must still
        // count as a cancellation.
        if (result.Cancelled) {
            const std::string text = "Facebook Login Canceled: " + result.Error;
            _logger.Error(text);
            throw OperationCanceledException(text);
        }
        if (!result.Error.empty()) {
            _logger.Error("Facebook SDK Error: " + MaskTokens(result.Error));
            if (!result.ErrorDictionary.empty()) {
                std::vector<std::string> members;
                // Masking goes by key here, as key and value are separate strings: an entry
                // `access_token` with value `abc` is logged as `"access_token":"***"`.
                for (const auto& [key, value] : result.ErrorDictionary)
                    members.push_back(
                        Format("\"{0}\":\"{1}\"", key, ContainsIgnoreCase(key, "token") ? std::string("***") : value));
                _logger.Error("Facebook SDK ErrorDictionary: {" + Join(members, ",") + "}");
            }
            if (!result.RawResult.empty())
                _logger.Error("Facebook SDK RawResult " + MaskTokens(result.RawResult));
            // Connection failures are known only by their text. Both spellings are needed, since
            // neither contains the other.
            if (Contains(result.Error, "CONNECTION_FAILURE") || Contains(result.Error, "CONNECT_FAILURE"))
                throw NetworkErrorException(result.Error);
            throw FacebookAuthException("Facebook SDK Error: " + result.Error);
        }
    }
    // A cancellation during the dialog takes effect only here. Nothing is stored then, but a
    // finished login stays with the SDK, and the next call can use it without a dialog.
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
    // Cleared whatever the SDK's state, so IsConnected turns false even when there is no session
    // to log out of.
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
