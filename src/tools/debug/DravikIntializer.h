#pragma once

#include "core/Instance.h"
#include "engine/scene/Component.h"
#include "tools/debug/DravikBridge.h"

namespace VORN::Tarnox {

/// Makes the console's bridge when the developers' tools start.
class DravikIntializer : public Component {
protected:
    void OnCreate() override { DravikBridge::Instance(); }

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
