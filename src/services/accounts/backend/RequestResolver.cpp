#include "services/accounts/backend/RequestResolver.h"

#include "content/network/HttpRequester.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "json/JsonApi.h"

#include <chrono>

namespace VORN::Tarnox {

ResponseRecord::ResponseRecord(const Type& type, RestResponse& (*transport)(void*))
    : _type(&type), _transport(transport), _record(type.Create()) {}

void ResponseRecord::Reset() {
    _record = _type->Create();
}

void ResponseRecord::Replace(std::shared_ptr<void> record) {
    _record = record ? std::move(record) : _type->Create();
}

bool ResponseRecord::Read(const std::string& body) {
    // Null for a broken text, "null" or an empty one, as for a record of a known type.
    std::shared_ptr<void> read =
        _transform ? _transform(body) : JsonApi::ReflectionDeserializeDom(*_type, JsonApi::DeserializeDom(body));
    const bool gave = read != nullptr;
    Replace(std::move(read));
    return gave;
}

RequestResolver::RequestResolver(Log logger, Shared<Platform::HttpClient> httpClient)
    : _logger(std::move(logger)), _httpClient(std::move(httpClient)) {}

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
