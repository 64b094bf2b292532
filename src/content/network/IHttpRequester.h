#pragma once

#include "platform/HttpClient.h"

namespace VORN::Network {

class IHttpRequester {
public:
    virtual ~IHttpRequester() = default;

    /// Ends with any answer, whatever its status, or fails with a `NetworkException`.
    virtual Task<Platform::HttpResponse> Request(Platform::HttpRequest request, CancellationToken ct = {}) = 0;
};

} // namespace VORN::Network
