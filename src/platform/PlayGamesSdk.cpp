#include "platform/PlayGamesSdk.h"

#include "core/Threads.h"
#include "platform/HttpClient.h"
#include "platform/SignInStandIn.h"

#include <nlohmann/json.hpp>

namespace VORN::Platform {
namespace {

struct PlayPlayer {
    std::string PlayerId;
    std::string Name;
    std::string Token; ///< Buys codes for a game's server.
};

std::optional<PlayPlayer> ReadPlayer(const std::string& json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto text = [&](const char* key) {
        return document.contains(key) && document[key].is_string() ? document[key].get<std::string>() : "";
    };
    PlayPlayer player{text("playerId"), text("name"), text("token")};
    if (player.PlayerId.empty() || player.Token.empty())
        return std::nullopt;
    return player;
}

class DesktopPlayGames final : public PlayGamesSdk {
public:
    void Initialize(bool requestServerAuthCode, bool forceRefresh) override { _signIn.Restore(); }

    bool IsAuthenticated() const override { return _signIn.Current().has_value(); }
    std::string UserId() const override { return IsAuthenticated() ? _signIn.Current()->PlayerId : ""; }
    std::string UserName() const override { return IsAuthenticated() ? _signIn.Current()->Name : ""; }

    void Authenticate(bool alwaysPrompt, std::function<void(SignInStatus)> callback) override {
        const auto answer = [callback](SignInStatus status) {
            MainThread::Post([callback, status] { callback(status); });
        };
        if (IsAuthenticated())
            return answer(SignInStatus::Success);
        if (!alwaysPrompt)
            return answer(SignInStatus::Canceled);
        if (HttpNetwork::IsOffline())
            return answer(SignInStatus::NetworkError);
        if (!SignInPrompt::Present)
            return answer(SignInStatus::InternalError);
        _signIn.Prompt([callback] { callback(SignInStatus::Success); },
                       [callback] { callback(SignInStatus::Canceled); });
    }

    void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string)> callback) override {
        if (!IsAuthenticated())
            return MainThread::Post([callback] { callback({}); });
        RequestCode(_signIn.Current()->Token, std::move(callback));
    }

    void SignOut() override { _signIn.SignOut(); }

private:
    static Task<> RequestCode(std::string token, std::function<void(std::string)> callback) {
        const auto [refusal, reply] =
            co_await SignInService::Post("play/code", nlohmann::json{{"token", token}}.dump());
        const auto document = nlohmann::json::parse(reply, nullptr, false);
        callback(!refusal && document.is_object() && document.contains("code") && document["code"].is_string()
                     ? document["code"].get<std::string>()
                     : std::string());
    }

    SignInStandIn<PlayPlayer> _signIn{"play", "Play Games", &ReadPlayer};
};

} // namespace

std::shared_ptr<PlayGamesSdk> PlayGamesSdk::CreateDefault() {
    return std::make_shared<DesktopPlayGames>();
}

std::string PlayGamesSdk::StatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::DeveloperError: return "DeveloperError";
    }
    return "Unknown";
}

} // namespace VORN::Platform
