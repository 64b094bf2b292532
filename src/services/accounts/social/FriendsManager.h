#pragma once

#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Tarnox {

/// Keeps the list of friends. Owned by `AppManagers`.
// TODO(friends): the manager itself; until then it answers as if the feature had nothing on.
class FriendsManager : public Trackable {
public:
    Task<> FetchAndCacheFriendsAsync() { co_return; }
    void Clear() {}
};

} // namespace VORN::Tarnox
