#pragma once

#include "tools/testlab/TestLabAbstractScenario.h"

namespace VORN::Tarnox {

/// The base of the scenarios that ship. They wait two seconds and record nothing.
class TestLabIdleScenario : public TestLabAbstractScenario {
protected:
    Task<> OnExecute(CancellationToken token) override { return Delay(2, std::move(token)); }
};

} // namespace VORN::Tarnox
