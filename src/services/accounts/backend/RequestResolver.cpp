#include "services/accounts/backend/RequestResolver.h"

#include "content/network/HttpRequester.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "json/JsonApi.h"
#include "json/JsonDict.h"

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

void ResponseRecord::ReadError(std::string_view body) {
    // Only what looks like an object is parsed: a proxy's page of HTML is no broken answer worth a log line.
    const size_t start = body.find_first_not_of(" \t\r\n");
    if (!_error || start == std::string_view::npos || body[start] != '{')
        return;
    const JsonValue answer = JsonApi::DeserializeDom(body);
    const JsonDict* fields = answer.AsDict();
    const JsonValue* error = fields ? fields->Find("error") : nullptr;
    if (error && error->AsString())
        _error(_record.get()) = *error->AsString();
}

RequestResolver::RequestResolver(Log logger, Shared<Platform::HttpClient> httpClient)
    : _logger(std::move(logger)), _httpClient(std::move(httpClient)) {}

} // namespace VORN::Tarnox
