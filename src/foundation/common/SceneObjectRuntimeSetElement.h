#pragma once

#include "foundation/common/SceneObjectRuntimeSet.h"

namespace VORN {

/// Keeps its object in a set while it is enabled.
class SceneObjectRuntimeSetElement final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObjectRuntimeSet> _runtimeSet;
};

} // namespace VORN
