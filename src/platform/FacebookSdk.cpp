/*
 * Implements Facebook sign-in for the desktop by handing the work to a SignInStandIn, which
 * prompts, restores and signs out. Init has to come first, because until then IsLoggedIn is false
 * and CurrentAccessToken is empty even if a user is there. Log-in attempts that reach the prompt,
 * and data processing options, are noted in the service's journal.
 */
#include "platform/FacebookSdk.h"

#include "core/Text.h"
#include "core/Threads.h"
#include "platform/HttpClient.h"
#include "platform/SignInStandIn.h"

#include <nlohmann/json.hpp>

namespace VORN::Platform {
namespace {

struct FacebookUser {
    std::string UserId;
    std::string AccessToken;
    std::string Name;
};

// Parsing without exceptions turns broken text into a value that is not an object, so it too ends
// in nullopt. A missing name becomes empty, but an empty id or token refuses the user.
std::optional<FacebookUser> ReadUser(const std::string& json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("userId") || !document.contains("accessToken") ||
        !document["userId"].is_string() || !document["accessToken"].is_string())
        return std::nullopt;
    FacebookUser user{document["userId"], document["accessToken"], document.value("name", "")};
    if (user.UserId.empty() || user.AccessToken.empty())
        return std::nullopt;
    return user;
}

class DesktopFacebook final : public FacebookSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return _initialized && _signIn.Current().has_value(); }

    // Only the first call restores the kept user; each call posts its callback, so a repeated Init
    // is answered too.
    void Init(std::function<void()> onInitialized) override {
        if (!_initialized) {
            _initialized = true;
            _signIn.Restore();
        }
        MainThread::Post(std::move(onInitialized));
    }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> callback) override {
        if (HttpNetwork::IsOffline())
            return MainThread::Post([callback] { callback({.Error = "CONNECTION_FAILURE: the network is off"}); });
        if (!SignInPrompt::Present)
            return MainThread::Post([callback] { callback({.Error = "There is no screen to sign in on"}); });
        // The permissions go to the journal alone; the prompt does not receive them.
        SignInService::TheJournal().Append("login", {{"permissions", Join(permissions, ",")}});
        _signIn.Prompt([callback] { callback({.RawResult = R"({"status":"signed in"})"}); },
                       [callback] { callback({.Cancelled = true}); });
    }

    void LogOut() override { _signIn.SignOut(); }

    void SetDataProcessingOptions(std::vector<std::string> options, int country, int state) override {
        SignInService::TheJournal().Append(
            "dataProcessingOptions",
            {{"options", Join(options, ",")}, {"country", std::to_string(country)}, {"state", std::to_string(state)}});
    }

    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!IsLoggedIn())
            return std::nullopt;
        // The token comes first here and the user id second, the reverse of their order in
        // FacebookUser.
        return AccessToken{_signIn.Current()->AccessToken, _signIn.Current()->UserId};
    }

private:
    bool _initialized = false;
    SignInStandIn<FacebookUser> _signIn{"facebook", "Facebook", &ReadUser};
};

} // namespace

std::shared_ptr<FacebookSdk> FacebookSdk::CreateDefault() {
    return std::make_shared<DesktopFacebook>();
}

} // namespace VORN::Platform
