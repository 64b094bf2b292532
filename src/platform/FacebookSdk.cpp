#include "platform/FacebookSdk.h"

#include "core/EngineLog.h"
#include "core/Text.h"
#include "core/Threads.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/SignInPrompt.h"

#include <nlohmann/json.hpp>

namespace VORN::Platform {
namespace {

struct FacebookUser {
    std::string UserId;
    std::string AccessToken;
    std::string Name;
};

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

class DesktopFacebook final : public FacebookSdk, public std::enable_shared_from_this<DesktopFacebook> {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return _initialized && _user.has_value(); }

    void Init(std::function<void()> onInitialized) override {
        if (!_initialized) {
            _initialized = true;
            Restore();
        }
        MainThread::Post(std::move(onInitialized));
    }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> callback) override {
        if (HttpNetwork::IsOffline())
            return MainThread::Post([callback] { callback({.Error = "CONNECTION_FAILURE: the network is off"}); });
        if (!SignInPrompt::Present)
            return MainThread::Post([callback] { callback({.Error = "There is no screen to sign in on"}); });
        SignInService::TheJournal().Append("login", {{"permissions", Join(permissions, ",")}});
        const auto ended = std::make_shared<bool>(false);
        const std::weak_ptr<DesktopFacebook> self = weak_from_this();
        SignInPrompt::Present({
            .ServiceName = "Facebook",
            .Submit =
                [self, ended, callback](std::string name, std::string password) {
                    return SignIn(self, ended, callback, std::move(name), std::move(password));
                },
            .Cancel =
                [ended, callback] {
                    if (!std::exchange(*ended, true))
                        callback({.Cancelled = true});
                },
        });
    }

    void LogOut() override {
        _user.reset();
        SignInService::Forget("facebook");
        SignInService::TheJournal().Append("logout", {{"service", "facebook"}});
    }

    void SetDataProcessingOptions(std::vector<std::string> options, int country, int state) override {
        SignInService::TheJournal().Append(
            "dataProcessingOptions",
            {{"options", Join(options, ",")}, {"country", std::to_string(country)}, {"state", std::to_string(state)}});
    }

    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!IsLoggedIn())
            return std::nullopt;
        return AccessToken{_user->AccessToken, _user->UserId};
    }

private:
    void Restore() {
        const auto stored = TryReadFile(SignInService::StateFile("facebook"));
        if (!stored)
            return;
        _user = ReadUser(*stored);
        if (!_user)
            EngineLog::Warning("The Facebook sign-in that was kept is damaged, so nobody is signed in.");
    }

    static Task<std::optional<SignInRefusal>> SignIn(std::weak_ptr<DesktopFacebook> weak, std::shared_ptr<bool> ended,
                                                     std::function<void(LoginResult)> callback, std::string name,
                                                     std::string password) {
        auto [refusal, reply] = co_await SignInService::Post(
            "facebook", nlohmann::json{{"name", std::move(name)}, {"password", std::move(password)}}.dump());
        if (refusal)
            co_return refusal;
        const std::optional<FacebookUser> user = ReadUser(reply);
        if (!user)
            co_return SignInRefusal::BadReply;
        const auto self = weak.lock();
        if (!self || *ended)
            co_return std::nullopt;
        self->_user = user;
        SignInService::Keep("facebook", reply);
        *ended = true;
        callback({.RawResult = R"({"status":"signed in"})"});
        co_return std::nullopt;
    }

    bool _initialized = false;
    std::optional<FacebookUser> _user;
};

} // namespace

std::shared_ptr<FacebookSdk> FacebookSdk::CreateDefault() {
    return std::make_shared<DesktopFacebook>();
}

} // namespace VORN::Platform
