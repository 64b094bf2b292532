#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct TemporaryMultiplierData;

/// Sums the multipliers that a run starts with. Owned by `AppManagers`.
// TODO(score-multipliers): the manager itself.
class ScoreMultiplierManager : public Trackable {
public:
    void Initialize() {}
    int BaseMultiplierSum() const { return 1; }
    int GetCharacterTotalMultiplierValue(const std::string& characterId) const { return 0; }
    int BaseMultiplier() const { return 1; }
    int TemporaryBaseMultipliers() const { return 0; }
    void ClearContentMultipliers() {}
    void AddEventScoreMultiplier(const std::string& eventId, const TemporaryMultiplierData& data) {}
};

} // namespace VORN::Tarnox
