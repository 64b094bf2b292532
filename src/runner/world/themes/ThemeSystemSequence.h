#pragma once

#include "core/Event.h"
#include "runner/world/themes/ThemeSystemStep.h"

namespace VORN::Tarnox {

/// Runs steps one after another. It ends early when one fails.
class ThemeSystemSequence {
public:
    void Register(Shared<ThemeSystemStep> step) { _steps.push_back(std::move(step)); }
    void Execute(Delegate<> callback);
    void Clean();

private:
    void ExecuteNext();

    std::vector<Shared<ThemeSystemStep>> _steps;
    size_t _started = 0;
    Delegate<> _callback;
};

} // namespace VORN::Tarnox
