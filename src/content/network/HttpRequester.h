#pragma once

#include "content/network/IHttpRequester.h"
#include "core/Ref.h"
#include "core/TimeSpan.h"
#include "foundation/logging/Log.h"
#include "platform/HttpClient.h"

namespace VORN::Network {

/// Sends over a shared client with a time-out and a bounded number of requests in flight. Each user has its own.
/// Main thread only.
class HttpRequester final : public IHttpRequester, public std::enable_shared_from_this<HttpRequester> {
public:
    struct Configuration {
        static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(5);
        static constexpr int DefaultConcurrency = 4;

        static Configuration Default() { return {}; }

        TimeSpan Timeout = DefaultTimeout; ///< Covers connecting, sending and reading, but not waiting for a slot.
        int Concurrency = DefaultConcurrency;
    };

    /// Without a client it makes its own. Throws `ArgumentException` unless both figures are positive.
    explicit HttpRequester(Log logger, Shared<Platform::HttpClient> client = nullptr,
                           Configuration config = Configuration::Default());

    Task<Platform::HttpResponse> Request(Platform::HttpRequest request, CancellationToken ct = {}) override;

private:
    [[noreturn]] void ThrowFailure(const std::string& failed, const std::exception_ptr& error) const;

    Log _log;
    Shared<Platform::HttpClient> _client;
    TimeSpan _timeout;
    AsyncSemaphore _semaphore;
};

/// The address as logs and errors may show it: that of a client manifest loses its secret.
std::string MaskSecret(std::string_view url);

void Bearer(Platform::HttpRequest& message, std::string_view token);
/// Makes JSON text the body. Throws `InvalidOperationException` when the method allows none.
void WriteJson(Platform::HttpRequest& message, std::string json);

/// Each library brings its own dialect: an object with `Serialize(value)` or `Deserialize<T>(text)`.
template <class S, class T>
concept IHttpRequesterSerializer = requires(const S& serializer, const T& value) {
    { serializer.Serialize(value) } -> std::convertible_to<std::string>;
};
template <class D, class T>
concept IHttpRequesterDeserializer =
    requires(const D& deserializer, const std::string& text) { deserializer.template Deserialize<T>(text); };

template <class T>
void WriteJson(Platform::HttpRequest& message, const IHttpRequesterSerializer<T> auto& serializer, const T& value) {
    WriteJson(message, serializer.Serialize(value));
}

/// Does not look at the status.
template <class T>
auto ReadJson(const Platform::HttpResponse& message, const IHttpRequesterDeserializer<T> auto& deserializer) {
    return deserializer.template Deserialize<T>(message.Body);
}

} // namespace VORN::Network
