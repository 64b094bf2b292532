#pragma once

#include "records/powers/UpgradesModel.h"

namespace VORN::Tarnox {

/// The sums of all modifiers of one subtype. Every term starts at 0, so adders alone ignore the input.
class GameModifier {
public:
    void Add(ModifierType type, float value) {
        switch (type) {
        case ModifierType::RunMultiplier: _runMultiplication += value; break;
        case ModifierType::GlobalMultiplier: _globalMultiplication += value; break;
        case ModifierType::RunAdder: _runAddition += value; break;
        case ModifierType::GlobalAdder: _globalAddition += value; break;
        }
    }

    float GetModifiedValue(float input, bool global) const {
        return _runAddition + _runMultiplication * input +
               (global ? _globalAddition + _globalMultiplication * input : 0);
    }

private:
    float _runAddition = 0;
    float _runMultiplication = 0;
    float _globalAddition = 0;
    float _globalMultiplication = 0;
};

} // namespace VORN::Tarnox
