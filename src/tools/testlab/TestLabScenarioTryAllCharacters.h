/*
 * An idle scenario under the constant key "TryAllCharacters", by which the runner finds it.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioTryAllCharacters final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "TryAllCharacters"; }
};

} // namespace VORN::Tarnox
