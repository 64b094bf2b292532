/*
 * An idle scenario that the runner finds by a key fixed in the code.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioBootstrapContinuationAndClose final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "BootstrapContinuationAndClose"; }
};

} // namespace VORN::Tarnox
