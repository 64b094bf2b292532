#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

enum class SliceEventTriggerType {
    OnInitialize,
    OnPrepareShow,
    OnShown,
    OnUpdateContext,
    OnViewFullyShown,
    OnPrepareHide,
    OnHidden,
    OnCleanup
};

/// Lets data act at points of the life of the slice beside it.
class SliceEventTrigger : public Component {
public:
    struct Entry {
        SliceEventTriggerType EventID{};
        EngineEvent<> Callback;
    };

    void Execute(SliceEventTriggerType type);

    std::vector<Entry> Triggers;

private:
    void OnCreate() override;
};

} // namespace VORN::Tarnox
