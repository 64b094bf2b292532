/*
 * An idle scenario with a fixed key, which the runner matches against the chosen name.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioBootstrapAndClose final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "BootstrapAndClose"; }
};

} // namespace VORN::Tarnox
