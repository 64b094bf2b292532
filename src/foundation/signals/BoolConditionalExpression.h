#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/BoolVariable.h"

namespace VORN {

/// Chooses between two responses by a flag.
class BoolConditionalExpression final : public Component {
public:
    void Evaluate();

private:
    VORN_REFLECTED;

    Ref<BoolVariable> _variable;
    EngineEvent<> _onTrue;
    EngineEvent<> _onFalse;
};

} // namespace VORN
