#pragma once

#include <string_view>

namespace VORN::Build {

/// The link to whoever started the test.
class ITestlabContext {
public:
    virtual ~ITestlabContext() = default;

    /// The number asked for, from 1; 0 for none.
    virtual int Scenario() const = 0;
    /// Writes all of the text through to the disk, or throws. It is dropped when there is no results file.
    virtual void WriteResults(std::string_view text) = 0;
    virtual void Done() = 0;
};

} // namespace VORN::Build
