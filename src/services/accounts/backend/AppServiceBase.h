#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

/// Base of the clients of the backend's services, which `AppServices` owns. A call carries the player's identity token
/// and is sent once more after a 401. Every ordinary failure comes back as a response record. Main thread only.
class AppServiceBase {
public:
    virtual ~AppServiceBase() = default;

    /// The base address, without a "/" at its end.
    void Setup(std::string endpoint) { _endpoint = std::move(endpoint); }
    /// Only the first call counts.
    void Setup(Log logger, Shared<Platform::HttpClient> httpClient);

protected:
    /// `path` starts with its version: "/v1.0/profile". Defined in AppServices.cpp, beside their only callers.
    template <class TResponse>
    Task<TResponse> Get(std::string_view path) const;
    template <class TResponse, class TData>
    Task<TResponse> Post(std::string_view path, const TData& data) const;

private:
    template <class TResponse>
    Task<TResponse> Read(Task<RestResponse> call) const;
    /// A POST when there is a body, else a GET.
    Task<RestResponse> CallAsync(std::string_view path, std::optional<std::string> json) const;
    Task<RestResponse> SendRequest(Platform::HttpRequest request) const;

    Shared<Platform::HttpClient> _httpClient;
    std::string _endpoint;
    Log _logger;
};

} // namespace VORN::Tarnox
