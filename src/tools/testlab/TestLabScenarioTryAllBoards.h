/*
 * An idle scenario that the runner finds by the constant key "TryAllBoards".
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioTryAllBoards final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "TryAllBoards"; }
};

} // namespace VORN::Tarnox
