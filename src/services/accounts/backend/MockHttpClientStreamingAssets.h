#pragma once

#include "services/accounts/backend/MockHttpClientEditor.h"

namespace VORN::Tarnox {

/// Answers from the files that ship in the built-in read-only data.
class MockHttpClientStreamingAssets : public MockHttpClientBase {
public:
    explicit MockHttpClientStreamingAssets(std::string serviceName);
};

} // namespace VORN::Tarnox
