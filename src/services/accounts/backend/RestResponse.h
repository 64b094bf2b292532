#pragma once

#include "core/DateTime.h"
#include "platform/HttpClient.h"

namespace VORN::Tarnox {

namespace InternalHttpStatusCode {

inline constexpr int OK = 200;
inline constexpr int CREATED = 201;
inline constexpr int ACCEPTED = 202;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int UNSUPPORTED_VERSION = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int CONFLICT = 409;
inline constexpr int TOO_MANY_REQUESTS = 429;
inline constexpr int INTERNAL_SERVER_ERROR = 500;
inline constexpr int BAD_GATEWAY = 502;
inline constexpr int SERVER_UNAVAILABLE = 503;

constexpr bool IsSuccess(int64_t statusCode) {
    return statusCode >= 200 && statusCode < 300;
}

} // namespace InternalHttpStatusCode

/// The outcome of a backend call, and the base of every response record. A body that could not be read leaves the
/// record's own fields empty even when `IsSuccess` is true.
struct RestResponse {
    std::string TryGetHeader(std::string_view header, std::string fallback) const {
        return Headers.Find(header).value_or(std::move(fallback));
    }

    bool IsSuccess = false;
    int StatusCode = 0; ///< The answer's; or 503 when there was no identity, and 502 when no answer came.
    Platform::HttpHeaders Headers;
    std::string RawResponse;
    int64_t Duration = 0; ///< Milliseconds, the wait for the token included.
};

} // namespace VORN::Tarnox
