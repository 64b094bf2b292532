/*
 * An idle scenario whose key is data. The runner reads it in OnEnable, so a later change is not
 * noticed.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioCrossPromoVideo final : public TestLabIdleScenario {
public:
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "CrossPromoVideo";
};

} // namespace VORN::Tarnox
