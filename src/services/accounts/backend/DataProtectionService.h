#pragma once

#include "core/Task.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

enum class DataProcessingJobKind { Assemble, Delete };
enum class DataProcessingJobState { Queued, Done };

/// The backend's work on a copy of the player's data, or on its deletion.
struct DataProcessingJob {
    DataProcessingJobKind Kind{};
    DataProcessingJobState State{};
    std::string Url; ///< Of the finished copy.
};

struct DeleteDataRequest {
    std::string Idfa;
    std::string Gaid;
};

/// A failed transport is an unsuccessful answer too.
struct DataProcessingResponse {
    bool IsSuccess = false;
    int StatusCode = 0;
    int kind = 0; ///< Of the error.
    std::optional<DataProcessingJob> Job;
};

/// The client of the backend's personal-data jobs.
// TODO(backend): the requests, and a place in `AppServices`; until then it answers as if the server were down.
class DataProtectionService {
public:
    virtual ~DataProtectionService() = default;

    virtual Task<DataProcessingResponse> RequestDownload() { co_return {}; }
    virtual Task<DataProcessingResponse> RequestDeletion(DeleteDataRequest request) { co_return {}; }
    virtual Task<DataProcessingResponse> GetStatus() { co_return {}; }
};

} // namespace VORN::Tarnox
