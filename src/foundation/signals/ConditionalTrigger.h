#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/signals/BoolVariable.h"

namespace VORN {

/// Makes each of its actions depend on a flag.
class ConditionalTrigger final : public Component {
public:
    struct Trigger {
        /// Without one, the action always runs.
        Ref<BoolVariable> Variable;
        bool Value = false;
        EngineEvent<> Action;
    };

    void Execute();

private:
    VORN_REFLECTED;

    std::vector<Trigger> _triggers;
};

} // namespace VORN
