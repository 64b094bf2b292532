#include "services/accounts/backend/DefaultRequestResolver.h"

#include "content/network/HttpRequester.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"

#include <chrono>

namespace VORN::Tarnox {

Task<> DefaultRequestResolver::Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string> content,
                                       bool addAuthToken, Shared<ResponseRecord> record) {
    using namespace std::chrono;
    Platform::HttpRequest request{.Method = method, .Url = std::move(url)};
    if (content)
        Network::WriteJson(request, std::move(*content));
    const auto start = steady_clock::now();
    const auto elapsed = [start] { return duration_cast<milliseconds>(steady_clock::now() - start).count(); };

    const Auth::AuthIdentityToken token = co_await AppManagers::Auth().ProvideIdentityToken();
    if (!token.IsValid()) {
        record->Transport().StatusCode = InternalHttpStatusCode::SERVER_UNAVAILABLE;
        co_return;
    }
    if (addAuthToken)
        Network::Bearer(request, token.Token);

    Platform::HttpResponse answer;
    try {
        answer = co_await _httpClient->Send(std::move(request));
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failed\n{0}", error);
        RestResponse& transport = record->Transport();
        transport.StatusCode = InternalHttpStatusCode::BAD_GATEWAY;
        transport.Duration = elapsed();
        co_return;
    }
    const int64_t duration = elapsed();

    bool read = answer.Body.empty();
    if (answer.StatusCode < InternalHttpStatusCode::INTERNAL_SERVER_ERROR && !read) {
        try {
            read = record->Read(answer.Body);
        } catch (const std::exception& error) {
            _logger.ErrorFormat("Failed to parse Json Response\n{0}", error);
            record->Reset();
        }
    } else if (!read) {
        // A failing server's record stays empty, but for the reason it gave, which the caller's log line shows.
        record->ReadError(answer.Body);
    }
    RestResponse& transport = record->Transport();
    transport.StatusCode = answer.StatusCode;
    transport.IsSuccess = InternalHttpStatusCode::IsSuccess(answer.StatusCode);
    // What answered was not the service (a network's sign-in page, say): a success in name only.
    if (transport.IsSuccess && !read)
        transport.IsSuccess = false, transport.StatusCode = InternalHttpStatusCode::BAD_GATEWAY;
    transport.Headers = std::move(answer.Headers);
    transport.RawResponse = std::move(answer.Body);
    transport.Duration = duration;
}

} // namespace VORN::Tarnox
