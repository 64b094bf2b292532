#pragma once

#include "core/Ref.h"

#include <string_view>

namespace VORN::Tarnox {

struct MutatorData;

/// Tells which mutators change the run. Owned by `AppManagers`.
// TODO(mutators): the manager itself; until then none is active.
class MutatorManager : public Trackable {
public:
    void Initialize() {}
    bool IsMutatorActive(std::string_view id) const { return false; }
    void AddMutator(const MutatorData& data) {}
};

} // namespace VORN::Tarnox
