#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "services/accounts/backend/RequestResolver.h"

namespace VORN::Tarnox {

/// Sends the request with the player's identity token over the HTTP client. Without a valid token it sends nothing
/// and answers 503, also for a request that would not carry the token.
class DefaultRequestResolver : public RequestResolver {
public:
    using RequestResolver::RequestResolver;

protected:
    Task<> Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string> content, bool addAuthToken,
                   Shared<ResponseRecord> record) override;
};

} // namespace VORN::Tarnox
