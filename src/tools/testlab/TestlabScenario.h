#pragma once

#include <string>

namespace VORN::Build {

struct TestlabScenario {
    bool operator==(const TestlabScenario&) const = default;

    std::string Label; ///< For people only.
    std::string Name;  ///< The key of a scenario component.
};

} // namespace VORN::Build
