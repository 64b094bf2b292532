#pragma once

#include "core/EngineLog.h"
#include "platform/Files.h"
#include "platform/SignInPrompt.h"

#include <memory>

namespace VORN::Platform {

/// The sign-in that the desktop's stand-ins for the sign-in services share: the player kept in "signin/<service>",
/// the dialog, the name and password posted to the service, and the reply kept. `Account` is the service's record of
/// a signed-in player, read from the reply by `Read`, which gives nothing for a reply that lacks what it needs. Owned
/// by its stand-in; main thread only.
template <class Account>
class SignInStandIn {
public:
    using Reader = std::optional<Account> (*)(const std::string& json);

    /// `service` names the route and the file ("facebook"); `displayName` is the player's name for it ("Facebook").
    SignInStandIn(std::string service, std::string displayName, Reader read)
        : _service(std::move(service)), _displayName(std::move(displayName)), _read(read) {}

    const std::optional<Account>& Current() const { return *_account; }

    /// Takes back the kept sign-in. A damaged one is logged and leaves nobody signed in, until the next sign-in
    /// replaces it.
    void Restore() {
        const auto stored = TryReadFile(SignInService::StateFile(_service));
        if (!stored)
            return;
        *_account = _read(*stored);
        if (!*_account)
            EngineLog::Warning("The " + _displayName + " sign-in that was kept is damaged, so nobody is signed in.");
    }

    void SignOut() {
        _account->reset();
        SignInService::Forget(_service);
        SignInService::TheJournal().Append("logout", {{"service", _service}});
    }

    /// Shows the dialog. Exactly one of the two is called, once: `onSignedIn` when the service took a name and a
    /// password, `onCancelled` when the player gave up first. Nothing is called once the stand-in is gone.
    void Prompt(std::function<void()> onSignedIn, std::function<void()> onCancelled) {
        const auto ended = std::make_shared<bool>(false);
        const std::weak_ptr<std::optional<Account>> account = _account;
        SignInPrompt::Present({
            .ServiceName = _displayName,
            .Submit =
                [service = _service, read = _read, account, ended, onSignedIn](std::string name, std::string password) {
                    return SignIn(service, read, account, ended, onSignedIn, std::move(name), std::move(password));
                },
            .Cancel =
                [ended, onCancelled] {
                    if (!std::exchange(*ended, true))
                        onCancelled();
                },
        });
    }

private:
    static Task<std::optional<SignInRefusal>> SignIn(std::string service, Reader read,
                                                     std::weak_ptr<std::optional<Account>> weak,
                                                     std::shared_ptr<bool> ended, std::function<void()> onSignedIn,
                                                     std::string name, std::string password) {
        auto [refusal, reply] = co_await SignInService::PostCredentials(service, std::move(name), std::move(password));
        if (refusal)
            co_return refusal;
        std::optional<Account> signedIn = read(reply);
        if (!signedIn)
            co_return SignInRefusal::BadReply;
        const auto account = weak.lock();
        if (!account || *ended)
            co_return std::nullopt;
        *account = std::move(signedIn);
        SignInService::Keep(service, reply);
        *ended = true;
        onSignedIn();
        co_return std::nullopt;
    }

    std::string _service;
    std::string _displayName;
    Reader _read;
    std::shared_ptr<std::optional<Account>> _account = std::make_shared<std::optional<Account>>();
};

} // namespace VORN::Platform
