/*
 * Keeps the upgrades owned of one board, switches them on and off, and merges in another record of
 * the same upgrades.
 */
#include "records/crew/OwnedBoardEntry.h"

#include "core/EngineLog.h"

namespace VORN::Tarnox {

void OwnedBoardEntry::AddUpgrade(std::string_view upgradeId, bool automaticallyTurnOn) {
    // `try_emplace` changes nothing when the id is there, so an upgrade held for a limited time
    // does not become permanent here.
    if (!OwnedUpgrades.try_emplace(upgradeId, ExpirableFactory::Permanent(automaticallyTurnOn)).second)
        EngineLog::Error(
            Format("Trying to add upgrade with id '{0}', but it's already owned. Board: {1}", upgradeId, ID));
}

void OwnedBoardEntry::SetUpgradeState(std::string_view upgradeId, bool isOn) {
    if (auto* upgrade = OwnedUpgrades.Find(upgradeId))
        upgrade->Value = isOn;
    else
        EngineLog::Error(
            Format("{1}: Trying to set state for upgrade {0} that we don't own! This shouldn't be happening! ",
                   upgradeId, ID));
}

std::vector<std::string> OwnedBoardEntry::GetActiveUpgrades() const {
    std::vector<std::string> active;
    for (const auto& [id, upgrade] : OwnedUpgrades) {
        if (upgrade.Value)
            active.push_back(id);
    }
    return active;
}

void OwnedBoardEntry::Merge(const OwnedBoardEntry& otherBoard) {
    for (const auto& [id, theirs] : otherBoard.OwnedUpgrades) {
        // An upgrade missing here is copied whole, so the steps below change nothing for it.
        ExpirableValue<bool>& ours = OwnedUpgrades.try_emplace(id, theirs).first->second;
        // Worked out before `ours` is overwritten: ours permanent but off, merged with theirs
        // temporary but on, must end up both on and permanent.
        const bool isPermanent = ours.IsPermanent() || theirs.IsPermanent();
        if (theirs.Value)
            ours = theirs;
        if (isPermanent)
            ours.MakePermanent();
    }
}

VORN_REFLECT(OwnedBoardEntry) {
    FIELD(ID, SerializedAs("id"));
    FIELD(OwnedUpgrades, SerializedAs("ownedUpgrades"));
}

} // namespace VORN::Tarnox
