/*
 * Subscribes to the trigger once, at creation. The lambda captures the component, so the centre
 * and exit speed are read at the moment of entry and not when it subscribes.
 */
#include "runner/character/triggers/TreadmillPad.h"

#include "core/EngineLog.h"

namespace VORN::Tarnox {

void TreadmillPad::OnCreate() {
    _trigger->OnCharacterEnter.Add(this, [this] {
        const std::string center =
            fmt::format("({}, {}, {})", _treadmillCenter.x, _treadmillCenter.y, _treadmillCenter.z);
        EngineLog::Info(fmt::format("Character entered treadmill. Center {0}, exit speed {1}", center, _exitSpeed));
    });
}

VORN_REFLECT(TreadmillPad, Component) {
    FIELDS(_trigger, _exitSpeed, _treadmillCenter);
}

} // namespace VORN::Tarnox
