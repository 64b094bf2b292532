#include "runner/world/themes/ThemeSystemSequence.h"

namespace VORN::Tarnox {

void ThemeSystemSequence::Execute(Delegate<> callback) {
    _callback = std::move(callback);
    ExecuteNext();
}

void ThemeSystemSequence::Clean() {
    for (const Shared<ThemeSystemStep>& step : std::exchange(_steps, {})) {
        step->Clean();
    }
    _started = 0;
}

void ThemeSystemSequence::ExecuteNext() {
    if (_started == _steps.size() || (_started > 0 && _steps[_started - 1]->HasFailed())) {
        return std::exchange(_callback, {})();
    }
    // Held here, because whoever hears of its end may start another sequence.
    const Shared<ThemeSystemStep> step = _steps[_started++];
    step->Execute([this] { ExecuteNext(); });
}

} // namespace VORN::Tarnox
