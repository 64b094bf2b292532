#pragma once

#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

enum class DataProcessingJobKind { Assemble, Delete };

enum class DataProcessingJobState { Queued, Done };

/// The backend's work on a copy of the player's data, or on its deletion.
struct DataProcessingJob {
    void OnAfterDeserialize();

    DataProcessingJobKind Kind{};
    DataProcessingJobState State{};
    std::string Url; ///< Of the finished copy: a web address, or empty.
    DateTime createdAt;
    DateTime endedAt;
};

} // namespace VORN::Tarnox
