#pragma once

#include "records/powers/UpgradesModel.h"

#include <map>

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

/// What the player's bought and granted modifiers do to a run's arithmetic. `CoreRunnerManager` keeps it filled.
class ActiveGameModifiers {
public:
    void FillWith(const OrderedMap<std::string, ExpirableValue<ActiveModifierEntry>>& activeUpgrades) {
        _activeModifiers.clear();
        for (const auto& [id, entry] : activeUpgrades)
            AddModifier(entry.Value);
    }
    void AddModifier(const ActiveModifierEntry& entry) { _activeModifiers[entry.SubType].Add(entry.Type, entry.Value); }

    /// `input` itself when the subtype has no modifier. A whole number is cut towards zero.
    template <class T>
    T GetModifiedValue(ModifierSubType type, T input, bool global) const {
        const auto found = _activeModifiers.find(type);
        return found == _activeModifiers.end()
                   ? input
                   : static_cast<T>(found->second.GetModifiedValue(static_cast<float>(input), global));
    }

private:
    std::map<ModifierSubType, GameModifier> _activeModifiers;
};

} // namespace VORN::Tarnox
