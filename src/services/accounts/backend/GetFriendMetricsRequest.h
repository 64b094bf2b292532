#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct GetFriendMetricsRequest {
    /// Consecutive runs of at most `maxRequestSize` ids, which must be positive.
    static std::vector<GetFriendMetricsRequest> GenerateRequests(const std::vector<std::string>& uids,
                                                                 size_t maxRequestSize);

    std::vector<std::string> uids;
};

} // namespace VORN::Tarnox
