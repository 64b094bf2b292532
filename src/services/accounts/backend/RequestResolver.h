#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "core/Type.h"
#include "foundation/logging/Log.h"
#include "services/accounts/backend/BaseResponse.h"
#include "services/accounts/backend/RestResponse.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace VORN::Tarnox {

/// Turns an answer's body into the record, in place of the JSON reader. It may throw; the resolver logs that.
template <class T>
using BodyTransform = std::function<T(const std::string& body)>;

/// The record that a request asks for, known by its type alone, so that one resolver serves every response record.
/// It starts as a new empty record; the resolver replaces it by what it reads and fills its transport fields.
class ResponseRecord {
public:
    template <class T>
    static Shared<ResponseRecord> Of(BodyTransform<T> transform) {
        auto record =
            New<ResponseRecord>(TypeOf<T>(), [](void* value) -> RestResponse& { return *static_cast<T*>(value); });
        if constexpr (std::is_base_of_v<BaseResponse, T>)
            record->_error = [](void* value) -> std::string& { return static_cast<T*>(value)->error; };
        if (transform)
            record->_transform = [transform = std::move(transform)](const std::string& body) {
                return std::shared_ptr<void>(std::make_shared<T>(transform(body)));
            };
        return record;
    }

    ResponseRecord(const Type& type, RestResponse& (*transport)(void*));

    const Type& RecordType() const { return *_type; }
    RestResponse& Transport() const { return _transport(_record.get()); }
    bool HasTransform() const { return static_cast<bool>(_transform); }
    /// Back to a new empty record.
    void Reset();
    /// Takes `record`, which must be a `RecordType()`; null leaves a new empty record.
    void Replace(std::shared_ptr<void> record);
    /// Reads the body with the transform when there is one, else as JSON; false when that gave nothing, which leaves
    /// a new empty record. Throws what the transform throws.
    bool Read(const std::string& body);
    /// Takes the "error" text of a JSON object body into a record that has one, and nothing else; for an answer whose
    /// body is not read, so that its log line can still say what went wrong. Any other body changes nothing.
    void ReadError(std::string_view body);

    template <class T>
    T Take() {
        return std::move(*static_cast<T*>(_record.get()));
    }

private:
    const Type* _type;
    RestResponse& (*_transport)(void*);
    std::string& (*_error)(void*) = nullptr; ///< The record's "error" field; null for a record without one.
    std::shared_ptr<void> _record;
    std::function<std::shared_ptr<void>(const std::string&)> _transform;
};

/// Performs the requests of one backend client. It keeps no state of a call, so any number of calls may share it.
/// Owned by its client; main thread only.
class RequestResolver {
public:
    RequestResolver(Log logger, Shared<Platform::HttpClient> httpClient);
    virtual ~RequestResolver() = default;

    /// `url` is the full address; `content` the body, or none. Every outcome comes back as a record.
    template <class T>
    Task<T> SendRequest(std::string url, Platform::HttpMethod method, std::optional<std::string> content,
                        bool addAuthToken, BodyTransform<T> transform = {}) {
        const Shared<ResponseRecord> record = ResponseRecord::Of<T>(std::move(transform));
        co_await Resolve(std::move(url), method, std::move(content), addAuthToken, record);
        co_return record->Take<T>();
    }

protected:
    /// Fills `record`: its body fields from the answer, then its transport fields.
    virtual Task<> Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string> content,
                           bool addAuthToken, Shared<ResponseRecord> record) = 0;

    Log _logger;
    Shared<Platform::HttpClient> _httpClient;
};

} // namespace VORN::Tarnox
