#pragma once

#include "core/Ref.h"
#include "runner/world/data/SpawnData.h"

namespace VORN::Tarnox {

/// Tells which live and daily events are on. Owned by `AppManagers`.
// TODO(live-events): the manager itself; until then it answers as if the feature had nothing on.
class LiveEventsManager : public Trackable {
public:
    std::vector<Shared<SpawnSetData>> EventSpawnSets;
};

} // namespace VORN::Tarnox
