#include "services/accounts/auth/HttpBackendBuilder.h"

#include "content/network/Urls.h"
#include "services/accounts/auth/AuthArgumentException.h"
#include "services/accounts/auth/AuthJson.h"
#include "services/accounts/auth/AuthRefreshToken.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/AuthUser.h"
#include "services/accounts/auth/InvalidIdentityTokenException.h"
#include "services/accounts/auth/InvalidRefreshTokenException.h"
#include "services/accounts/auth/InvalidResponseException.h"
#include "services/accounts/auth/InvalidUserException.h"
#include "services/accounts/auth/ProviderAlreadyLinkedException.h"
#include "services/accounts/auth/ProviderConflictException.h"
#include "services/accounts/auth/ProviderCredentialsException.h"
#include "services/accounts/auth/ProviderNotLinkedException.h"
#include "services/accounts/auth/RefreshRequest.h"
#include "services/accounts/auth/StateResponse.h"

namespace VORN::Auth {
namespace {

using Platform::HttpRequest;

using Platform::HttpResponse;

/// Throws the error that an operation gives to a status, if it gives it any.
using Refusals = std::function<void(int status, const std::string& reason)>;

void RefuseBadToken(int status, const std::string& reason) {
    if (status == 401)
        throw InvalidIdentityTokenException("Invalid or expired identity token: " + reason);
}

void RefuseUnknownUser(int status, const std::string& reason) {
    if (status == 404)
        throw InvalidUserException("User not found for token: " + reason);
}

void RefuseBadCredentials(const AuthProvider& provider, int status, const std::string& reason) {
    if (status == 400)
        throw ProviderCredentialsException(provider,
                                           Format("Invalid credentials for provider {0}: {1}", provider, reason));
}

AuthUser UserOf(const StateResponse& reply) {
    if (!reply.User)
        throw InvalidResponseException("No user in backend response");
    if (!reply.User->IsValid())
        throw InvalidResponseException("Invalid user in backend response");
    return *reply.User;
}

AuthRefreshToken RefreshTokenOf(const StateResponse& reply) {
    if (reply.RefreshToken.empty())
        throw InvalidResponseException("Invalid refresh token in response");
    return {reply.RefreshToken};
}

class HttpBackend final : public IAuthBackend {
public:
    HttpBackend(Shared<IAuthClock> clock, Shared<Network::IHttpRequester> requester, std::string baseURI,
                std::string version)
        : _clock(std::move(clock)), _requester(std::move(requester)), _baseURI(std::move(baseURI)),
          _version(std::move(version)) {}

    Task<AuthStoredIdentity> Register(CancellationToken ct) override {
        co_return IdentityOf(co_await Send(Post("register"), {}, ct));
    }

    Task<AuthStoredIdentity> Refresh(AuthRefreshToken token, std::string fbAccessToken, CancellationToken ct) override {
        HttpRequest request = Post("refresh");
        Network::WriteJson(request, AuthJsonHttpSerializer::Instance, RefreshRequest{token.Token, fbAccessToken});
        const Refusals refusals = [](int status, const std::string& reason) {
            if (status == 400)
                throw InvalidRefreshTokenException("Invalid refresh token: " + reason);
            if (status == 404)
                throw InvalidUserException("User not found: " + reason);
        };
        co_return IdentityOf(co_await Send(request, refusals, ct));
    }

    Task<AuthUser> WhoAmI(AuthIdentityToken token, CancellationToken ct) override {
        HttpRequest request = Post("whoami");
        Network::Bearer(request, token.Token);
        const Refusals refusals = [](int status, const std::string& reason) {
            RefuseBadToken(status, reason);
            RefuseUnknownUser(status, reason);
        };
        co_return UserOf(co_await Send(request, refusals, ct));
    }

    Task<AuthStoredIdentity> Login(AuthProviderCredentials credentials, CancellationToken ct) override {
        HttpRequest request = Post(credentials.Provider, "login");
        Network::WriteJson(request, AuthJsonHttpSerializer::Instance, credentials);
        const Refusals refusals = [provider = credentials.Provider](int status, const std::string& reason) {
            RefuseBadCredentials(provider, status, reason);
            RefuseUnknownUser(status, reason);
        };
        co_return IdentityOf(co_await Send(request, refusals, ct));
    }

    Task<AuthStoredIdentity> Connect(AuthIdentityToken token, AuthProviderCredentials credentials,
                                     CancellationToken ct) override {
        HttpRequest request = Post(credentials.Provider, "connect");
        Network::Bearer(request, token.Token);
        Network::WriteJson(request, AuthJsonHttpSerializer::Instance, credentials);
        const Refusals refusals = [provider = credentials.Provider](int status, const std::string& reason) {
            RefuseBadCredentials(provider, status, reason);
            RefuseBadToken(status, reason);
            if (status == 409)
                throw ProviderConflictException(
                    provider, Format("Provider account is already linked {0}: {1}", provider, reason));
            if (status == 412)
                throw ProviderAlreadyLinkedException(
                    provider, Format("User is already linked to provider {0}: {1}", provider, reason));
        };
        co_return RelinkedIdentityOf(co_await Send(request, refusals, ct));
    }

    Task<AuthStoredIdentity> Disconnect(AuthIdentityToken token, AuthProvider provider, CancellationToken ct) override {
        HttpRequest request = Post(provider, "disconnect");
        Network::Bearer(request, token.Token);
        const Refusals refusals = [provider](int status, const std::string& reason) {
            RefuseBadToken(status, reason);
            if (status == 400)
                throw ProviderNotLinkedException(provider,
                                                 Format("User is not linked to provider {0}: {1}", provider, reason));
        };
        co_return RelinkedIdentityOf(co_await Send(request, refusals, ct));
    }

private:
    HttpRequest Post(std::string_view path) const {
        HttpRequest request;
        request.Method = Platform::HttpMethod::Post;
        request.Url = Network::RelativeFromPath(_baseURI, Format("/{0}/auth/{1}", _version, path));
        return request;
    }

    HttpRequest Post(const AuthProvider& provider, std::string_view action) const {
        return Post(Format("{0}/{1}", Network::EscapeSegment(provider.ID), action));
    }

    Task<StateResponse> Send(HttpRequest request, Refusals refusals, CancellationToken ct) const {
        const HttpResponse response = co_await _requester->Request(request, ct);
        if (response.IsSuccessStatusCode())
            co_return Network::ReadJson<StateResponse>(response, AuthJsonHttpSerializer::Instance);
        if (refusals)
            refusals(response.StatusCode, response.ReasonPhrase);
        throw InvalidResponseException(Format("Failed POST {0}, reason: {1}", request.Url, response.ReasonPhrase));
    }

    AuthIdentityToken IdentityTokenOf(const StateResponse& reply) const {
        if (reply.IdentityToken.empty())
            throw InvalidResponseException("Invalid identity token in response");
        return {reply.IdentityToken, _clock->NowUTC().AddSeconds(reply.IdentityTokenTTL)};
    }

    AuthStoredIdentity IdentityOf(const StateResponse& reply) const {
        return {UserOf(reply), RefreshTokenOf(reply), IdentityTokenOf(reply)};
    }

    AuthStoredIdentity RelinkedIdentityOf(const StateResponse& reply) const {
        return {UserOf(reply), AuthRefreshToken::Invalid(), IdentityTokenOf(reply)};
    }

    Shared<IAuthClock> _clock;
    Shared<Network::IHttpRequester> _requester;
    std::string _baseURI;
    std::string _version;
};
} // namespace

Shared<IAuthBackend> HttpBackendBuilder::Build(const Log& logger, Shared<IAuthClock> clock) const {
    if (!Network::IsWebAddress(Endpoint))
        throw AuthArgumentException("Invalid endpoint uri in HttpBackendBuilder, please specify a valid URI",
                                    "Endpoint");
    if (Version.empty())
        throw AuthArgumentException("Invalid endpoint uri in HttpBackendBuilder, please specify a valid version",
                                    "Version");
    Shared<Network::IHttpRequester> requester = Requester;
    if (!requester)
        requester = New<Network::HttpRequester>(logger);
    return New<HttpBackend>(std::move(clock), std::move(requester), Endpoint, Version);
}

} // namespace VORN::Auth
