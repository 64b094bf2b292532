#pragma once

#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Tarnox {

/// Redeems promo codes. Owned by `AppManagers`.
// TODO(promo-codes): the manager itself; until then it answers as if the feature had nothing on.
class PromoCodesManager : public Trackable {
public:
    void Initialize() {}
    bool HasPendingClaims() const { return false; }
    void ConsumePending() {}
    Task<> RedeemAllPending() { co_return; }
};

} // namespace VORN::Tarnox
