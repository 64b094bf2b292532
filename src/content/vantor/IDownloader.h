#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

#include <optional>
#include <string>

namespace VORN::Vantor {

class IDownloader {
public:
    virtual ~IDownloader() = default;

    /// The whole body. Fails with `NotfoundException` for 403 and 404, `OfflineException` for 502 and 503, and
    /// `NetworkException` for anything else but success.
    virtual Task<std::string> Download(std::string url, CancellationToken ct) = 0;
    /// The same, but empty for 403 and 404, where holding nothing is an ordinary answer.
    virtual Task<std::optional<std::string>> TryDownload(std::string url, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
