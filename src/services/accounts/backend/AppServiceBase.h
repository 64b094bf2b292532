#pragma once

#include "services/accounts/backend/RequestResolver.h"
#include "json/JsonDict.h"

namespace VORN::Tarnox {

/// Base of the clients of the backend's services, which `AppServices` owns. A call carries the player's identity token
/// and is sent once more after a 401. Every ordinary failure comes back as a response record. Main thread only.
class AppServiceBase {
public:
    /// `id` names the service, also in "app_services_settings".
    explicit AppServiceBase(std::string id) : _id(std::move(id)) {}
    virtual ~AppServiceBase() = default;

    /// The version segment of the operations that name none: "/v1.0".
    virtual std::string ServiceVersion() const { return "/v1.0"; }
    const std::string& Id() const { return _id; }

    /// The base address, without a "/" at its end.
    void Setup(std::string endpoint) { _endpoint = std::move(endpoint); }
    /// The first call also makes the resolver, which keeps that logger and client: the one that the service's entry
    /// of "app_services_settings" asks for, the real one unless a developer mocks the service.
    void Setup(Log logger, Shared<Platform::HttpClient> httpClient);
    /// Replaces the resolver, by a mock's.
    void Setup(Shared<RequestResolver> resolver) { _resolver = std::move(resolver); }

protected:
    /// `url` is relative to the base address and the version: "mail/claim". `request` sends to the full address, and
    /// is called once more after a 401 and a refresh of the identity.
    template <class TResponse>
    Task<TResponse> CallAsync(std::string_view url, std::function<Task<TResponse>(std::string fullUrl)> request) const {
        return CallAsync<TResponse>(url, ServiceVersion(), std::move(request));
    }
    template <class TResponse>
    Task<TResponse> CallAsync(std::string_view url, std::string_view version,
                              std::function<Task<TResponse>(std::string fullUrl)> request) const {
        return Retry<TResponse>(_endpoint + std::string(version) + "/" + std::string(url), std::move(request));
    }

    /// `CallAsync` of this client's `Get`, under the service's version unless `version` names another.
    template <class T>
    Task<T> CallGet(std::string_view url, std::optional<std::string_view> version = {}) const {
        return CallAsync<T>(url, version ? std::string(*version) : ServiceVersion(),
                            [this](std::string fullUrl) { return Get<T>(std::move(fullUrl)); });
    }
    /// `CallAsync` of this client's `Post` of `data`.
    template <class T, class TData>
    Task<T> CallPost(std::string_view url, const TData& data, std::optional<std::string_view> version = {}) const {
        return CallAsync<T>(url, version ? std::string(*version) : ServiceVersion(),
                            [this, data](std::string fullUrl) { return Post<T>(std::move(fullUrl), data); });
    }

    /// A GET that carries the identity token. The query is added as it stands.
    template <class T>
    Task<T> Get(std::string relativeUrl, std::string_view queryString = {}) const {
        return SendRequest<T>(WithQuery(std::move(relativeUrl), queryString), Platform::HttpMethod::Get, std::nullopt,
                              true);
    }
    /// A GET without the authorization header; it still waits for a valid identity.
    template <class T>
    Task<T> GetNoAuth(std::string relativeUrl, std::string_view queryString = {},
                      BodyTransform<T> transform = {}) const {
        return SendRequest<T>(WithQuery(std::move(relativeUrl), queryString), Platform::HttpMethod::Get, std::nullopt,
                              false, std::move(transform));
    }
    /// A POST of `data` as compact JSON. Throws what writing it throws.
    template <class T, class TData>
    Task<T> Post(std::string relativeUrl, const TData& data) const {
        return SendRequest<T>(std::move(relativeUrl), Platform::HttpMethod::Post, ToJson(&data, TypeOf<TData>()), true);
    }
    /// A POST without a body.
    template <class T>
    Task<T> Post(std::string relativeUrl) const {
        return SendRequest<T>(std::move(relativeUrl), Platform::HttpMethod::Post, std::nullopt, true);
    }

private:
    template <class T>
    Task<T> SendRequest(std::string url, Platform::HttpMethod method, std::optional<std::string> content,
                        bool addAuthToken, BodyTransform<T> transform = {}) const {
        return _resolver->SendRequest<T>(std::move(url), method, std::move(content), addAuthToken,
                                         std::move(transform));
    }

    template <class TResponse>
    Task<TResponse> Retry(std::string fullUrl, std::function<Task<TResponse>(std::string)> request) const {
        TResponse response = co_await request(fullUrl);
        if (response.IsSuccess || response.StatusCode != InternalHttpStatusCode::UNAUTHORIZED)
            co_return response;
        co_await RefreshIdentity();
        co_return co_await request(fullUrl);
    }

    static std::string WithQuery(std::string relativeUrl, std::string_view queryString) {
        return queryString.empty() ? relativeUrl : relativeUrl + "?" + std::string(queryString);
    }
    static Task<> RefreshIdentity();
    static std::string ToJson(const void* data, const Type& type);

    Shared<Platform::HttpClient> _httpClient;
    std::string _endpoint;
    Log _logger;
    Shared<RequestResolver> _resolver;
    std::string _id;
};

} // namespace VORN::Tarnox
