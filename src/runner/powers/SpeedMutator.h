#pragma once

#include "meta/events/live/Mutator.h"
#include "meta/events/live/MutatorManager.h"

namespace VORN::Tarnox {

class MovementAbilityInstance;

/// Adds to the runner's speed. Game data cannot describe one.
class SpeedMutator final : public Mutator {
public:
    SpeedMutator(std::string id, float minAddition, float maxAddition, float startT)
        : Mutator(MutatorKind::SpeedMutator, std::move(id)), _minAddition(minAddition), _maxAddition(maxAddition),
          _startT(startT) {}

    void Enable() override;
    void Disable() override;

private:
    float _minAddition;
    float _maxAddition;
    float _startT; ///< How much of the addition applies, from 0 to 1.
    Shared<MovementAbilityInstance> _ability;
};

} // namespace VORN::Tarnox
