#pragma once

#include "core/Ref.h"
#include "meta/events/live/Mutator.h"
#include "records/powers/MutatorData.h"
#include <map>

namespace VORN::Tarnox {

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
