#include "services/accounts/backend/GetFriendMetricsRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

std::vector<GetFriendMetricsRequest> GetFriendMetricsRequest::GenerateRequests(const std::vector<std::string>& uids,
                                                                               size_t maxRequestSize) {
    std::vector<GetFriendMetricsRequest> requests;
    for (const std::string& uid : uids) {
        if (requests.empty() || requests.back().uids.size() >= maxRequestSize)
            requests.emplace_back();
        requests.back().uids.push_back(uid);
    }
    return requests;
}
VORN_REFLECT(GetFriendMetricsRequest) {
    FIELD(uids);
}

} // namespace VORN::Tarnox
