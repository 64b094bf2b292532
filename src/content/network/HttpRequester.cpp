#include "content/network/HttpRequester.h"

#include "content/network/NetworkException.h"
#include "content/network/OfflineException.h"
#include "content/network/TimeoutException.h"
#include "core/Text.h"

namespace VORN::Network {

namespace {

using Platform::HttpException;
using Platform::HttpMethod;

std::string_view NameOf(HttpMethod method) {
    static constexpr std::string_view Names[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
    return Names[static_cast<int>(method)];
}
} // namespace

HttpRequester::HttpRequester(Log logger, Shared<Platform::HttpClient> client, Configuration config)
    : _log(std::move(logger)), _client(client ? std::move(client) : New<Platform::HttpClient>()),
      _timeout(config.Timeout), _semaphore(config.Concurrency) {
    if (config.Timeout <= TimeSpan::Zero())
        throw ArgumentException("Timeout must be positive value");
    if (config.Concurrency <= 0)
        throw ArgumentException("Concurrency must be positive value");
}

Task<Platform::HttpResponse> HttpRequester::Request(Platform::HttpRequest request, CancellationToken ct) {
    const std::string failed = Format("Failed: {0} {1}", NameOf(request.Method), MaskSecret(request.Url));
    try {
        co_await _semaphore.Wait(ct);
        const Finally release([this] { _semaphore.Release(); });
        const auto deadline = CancellationSource::Linked({ct});
        deadline.CancelAfter(_timeout.TotalSeconds());
        co_return co_await _client->Send(std::move(request), deadline.Token());
    } catch (...) {
        ThrowFailure(failed, std::current_exception());
    }
}

void HttpRequester::ThrowFailure(const std::string& failed, const std::exception_ptr& error) const {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException& cancellation) {
        _log.WarningFormat("{0}, error: {1}", failed, cancellation);
        throw TimeoutException(failed, error);
    } catch (const HttpException& failure) {
        _log.WarningFormat("{0}, error: {1}", failed, failure);
        if (failure.Reason == HttpException::Cause::Offline || failure.Reason == HttpException::Cause::NameResolution) {
            const char* status =
                failure.Reason == HttpException::Cause::NameResolution ? "NameResolutionFailure" : "ConnectFailure";
            throw OfflineException(Format("{0}, status: {1}, message: {2}", failed, status, failure), error);
        }
        if (failure.Reason == HttpException::Cause::Timeout)
            throw TimeoutException(failed, error);
        throw NetworkException(failed, error);
    } catch (const std::exception& other) {
        _log.ErrorFormat("{0}, type: {1}, message: {2}", failed, Demangle(typeid(other).name()), other);
        throw;
    }
}

std::string MaskSecret(std::string_view url) {
    // https: / / host / v1.0 / game / version / platform / secret [/ variant] / manifest.json
    constexpr size_t SecretIndex = 7;
    std::vector<std::string> parts = Split(url, '/');
    if (parts.size() > SecretIndex + 1 && parts.back() == "manifest.json")
        parts[SecretIndex] = "***";
    return Join(parts, "/");
}

void Bearer(Platform::HttpRequest& message, std::string_view token) {
    message.Headers.Set("Authorization", "Bearer " + std::string(token));
}

void WriteJson(Platform::HttpRequest& message, std::string json) {
    if (message.Method == HttpMethod::Get || message.Method == HttpMethod::Head)
        throw InvalidOperationException(Format("Method {0} does not allow content body", NameOf(message.Method)));
    message.Headers.Set("Content-Type", "application/json; charset=utf-8");
    message.Body = std::move(json);
}

} // namespace VORN::Network
