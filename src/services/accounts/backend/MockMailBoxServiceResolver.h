#pragma once

#include "platform/HttpClient.h"
#include "services/accounts/backend/MockRequestResolver.h"

namespace VORN::Tarnox {

/// The mail box with one test mail, whose claim pays its 100 coins.
class MockMailBoxServiceResolver : public MockRequestResolver {
public:
    MockMailBoxServiceResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient);
};

} // namespace VORN::Tarnox
