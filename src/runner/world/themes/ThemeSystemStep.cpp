/*
 * Keeps a step's completion callback and hands control back through it once, when the step
 * finishes.
 */
#include "runner/world/themes/ThemeSystemStep.h"

namespace VORN::Tarnox {

void ThemeSystemStep::Execute(Delegate<> callback) {
    _callback = std::move(callback);
    OnExecute();
}

void ThemeSystemStep::Finish(bool succeeded) {
    _isFinished = true;
    _hasFailed = !succeeded;
    std::exchange(_callback, {})();
}

} // namespace VORN::Tarnox
