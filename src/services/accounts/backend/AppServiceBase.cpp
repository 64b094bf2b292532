#include "services/accounts/backend/AppServiceBase.h"

#include "content/network/HttpRequester.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"

#include <chrono>

namespace VORN::Tarnox {

void AppServiceBase::Setup(Log logger, Shared<Platform::HttpClient> httpClient) {
    if (_httpClient)
        return;
    _logger = std::move(logger);
    _httpClient = std::move(httpClient);
}

Task<RestResponse> AppServiceBase::CallAsync(std::string_view path, std::optional<std::string> json) const {
    Platform::HttpRequest request;
    request.Url = _endpoint + std::string(path);
    if (json) {
        request.Method = Platform::HttpMethod::Post;
        Network::WriteJson(request, std::move(*json));
    }
    const RestResponse response = co_await SendRequest(request);
    if (response.StatusCode != InternalHttpStatusCode::UNAUTHORIZED)
        co_return response;
    co_await AppManagers::Auth().RefreshIdentityAfterExpiration();
    co_return co_await SendRequest(request);
}

Task<RestResponse> AppServiceBase::SendRequest(Platform::HttpRequest request) const {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    RestResponse response;
    const Auth::AuthIdentityToken token = co_await AppManagers::Auth().ProvideIdentityToken();
    if (!token.IsValid()) {
        response.StatusCode = InternalHttpStatusCode::SERVER_UNAVAILABLE;
        co_return response;
    }

    Network::Bearer(request, token.Token);
    try {
        Platform::HttpResponse answer = co_await _httpClient->Send(request);
        response.StatusCode = answer.StatusCode;
        response.Headers = std::move(answer.Headers);
        response.RawResponse = std::move(answer.Body);
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failed\n{0}", error);
        response.StatusCode = InternalHttpStatusCode::BAD_GATEWAY;
    }
    response.IsSuccess = InternalHttpStatusCode::IsSuccess(response.StatusCode);
    response.Duration = duration_cast<milliseconds>(steady_clock::now() - start).count();
    co_return response;
}

} // namespace VORN::Tarnox
