#pragma once

#include "foundation/signals/IntVariable.h"

namespace VORN {

class SceneObject;

/// A counter of one instance's own. In data, it and the listeners below it name the same variable asset, which only
/// stands in for the private variable that `Initialize` makes.
class LocalIntReference {
public:
    /// Starts at 0. Listeners under `root` follow the private variable from the next time that they are enabled.
    void Initialize(SceneObject& root);

    /// Before `Initialize`, these log an error.
    int Value() const;
    void SetValue(int value);

private:
    VORN_REFLECTED;

    Ref<IntVariable> _variable;
    Shared<IntVariable> _instance;
};

} // namespace VORN
