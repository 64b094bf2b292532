#pragma once

#include "core/Ref.h"
#include "records/powers/MutatorData.h"

#include <map>

namespace VORN::Tarnox {

class MovementAbilityInstance;

/// A change to the run that holds while its live event does.
class Mutator {
public:
    Mutator(MutatorKind kind, std::string id) : Kind(kind), ID(std::move(id)) {}
    virtual ~Mutator() = default;

    virtual void Enable() {}
    virtual void Disable() {}

    const MutatorKind Kind;
    const std::string ID;
};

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

/// Holds the mutators that are enabled, one for each id. Reached as `AppManagers::Mutators()`.
class MutatorManager : public Trackable {
public:
    static constexpr const char* MysteryMutatorId = "mysteryMutator";

    /// One that cannot be built is logged and left out.
    void AddMutator(const MutatorData& data);
    /// Replaces the one with its id.
    void AddMutator(Shared<Mutator> mutator);
    void DisableAll();

    bool IsMutatorActive(std::string_view id) const { return _mutators.contains(id); }
    bool IsMutatorActive(MutatorKind kind) const;

private:
    std::map<std::string, Shared<Mutator>, std::less<>> _mutators;
};

} // namespace VORN::Tarnox
