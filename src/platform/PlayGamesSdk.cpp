#include "platform/PlayGamesSdk.h"

#include "core/EngineLog.h"
#include "core/Threads.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/SignInPrompt.h"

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

class DesktopPlayGames final : public PlayGamesSdk, public std::enable_shared_from_this<DesktopPlayGames> {
public:
    void Initialize(bool requestServerAuthCode, bool forceRefresh) override {
        const auto stored = TryReadFile(SignInService::StateFile("play"));
        if (!stored)
            return;
        _player = ReadPlayer(*stored);
        if (!_player)
            EngineLog::Warning("The Play Games sign-in that was kept is damaged, so nobody is signed in.");
    }

    bool IsAuthenticated() const override { return _player.has_value(); }
    std::string UserId() const override { return _player ? _player->PlayerId : ""; }
    std::string UserName() const override { return _player ? _player->Name : ""; }

    void Authenticate(bool alwaysPrompt, std::function<void(SignInStatus)> callback) override {
        const auto answer = [callback](SignInStatus status) {
            MainThread::Post([callback, status] { callback(status); });
        };
        if (_player)
            return answer(SignInStatus::Success);
        if (!alwaysPrompt)
            return answer(SignInStatus::Canceled);
        if (HttpNetwork::IsOffline())
            return answer(SignInStatus::NetworkError);
        if (!SignInPrompt::Present)
            return answer(SignInStatus::InternalError);
        const auto ended = std::make_shared<bool>(false);
        const std::weak_ptr<DesktopPlayGames> self = weak_from_this();
        SignInPrompt::Present({
            .ServiceName = "Play Games",
            .Submit =
                [self, ended, callback](std::string name, std::string password) {
                    return SignIn(self, ended, callback, std::move(name), std::move(password));
                },
            .Cancel =
                [ended, callback] {
                    if (!std::exchange(*ended, true))
                        callback(SignInStatus::Canceled);
                },
        });
    }

    void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string)> callback) override {
        if (!_player)
            return MainThread::Post([callback] { callback({}); });
        RequestCode(_player->Token, std::move(callback));
    }

    void SignOut() override {
        _player.reset();
        SignInService::Forget("play");
        SignInService::TheJournal().Append("logout", {{"service", "play"}});
    }

private:
    static Task<> RequestCode(std::string token, std::function<void(std::string)> callback) {
        const auto [refusal, reply] =
            co_await SignInService::Post("play/code", nlohmann::json{{"token", token}}.dump());
        const auto document = nlohmann::json::parse(reply, nullptr, false);
        callback(!refusal && document.is_object() && document.contains("code") && document["code"].is_string()
                     ? document["code"].get<std::string>()
                     : std::string());
    }

    static Task<std::optional<SignInRefusal>> SignIn(std::weak_ptr<DesktopPlayGames> weak, std::shared_ptr<bool> ended,
                                                     std::function<void(SignInStatus)> callback, std::string name,
                                                     std::string password) {
        auto [refusal, reply] = co_await SignInService::Post(
            "play", nlohmann::json{{"name", std::move(name)}, {"password", std::move(password)}}.dump());
        if (refusal)
            co_return refusal;
        const std::optional<PlayPlayer> player = ReadPlayer(reply);
        if (!player)
            co_return SignInRefusal::BadReply;
        const auto self = weak.lock();
        if (!self || *ended)
            co_return std::nullopt;
        self->_player = player;
        SignInService::Keep("play", reply);
        *ended = true;
        callback(SignInStatus::Success);
        co_return std::nullopt;
    }

    std::optional<PlayPlayer> _player;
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
