#pragma once

#include "records/powers/ActiveModifierEntry.h"
#include "records/powers/GameModifier.h"

#include <map>

namespace VORN::Tarnox {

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
