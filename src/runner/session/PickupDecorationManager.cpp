/*
 * Dresses pickups according to the schedule. Processed game data or a loaded profile refreshes the
 * timing flags and chances; AddPickup uses them to choose a pickup and list it, and
 * UpdateDecorations later creates or destroys what the listed pickups wear. All of it meets in
 * _decorationMap under the pickup id, so templates and timing may arrive in either order.
 */
#include "runner/session/PickupDecorationManager.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "content/gamedata/PickupDecorationEntry.h"
#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "runner/session/PickupDecorationMapping.h"

namespace VORN::Tarnox {

void PickupDecorationManager::PickupDecoration::Decorate() {
    for (auto& [parent, instance] : Instances) {
        // Only empty places are filled, so a repeated call dresses just the newcomers.
        if (!instance)
            instance = Instantiate(Template.Get(), parent.Get());
    }
    Activated = true;
}

void PickupDecorationManager::PickupDecoration::Clean() {
    for (const auto& [parent, instance] : std::exchange(Instances, {}))
        Destroy(instance);
    Activated = false;
}

void PickupDecorationManager::Initialize() {
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &PickupDecorationManager::OnGameDataProcess);
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel&) { OnGameDataProcess(); });
}

void PickupDecorationManager::SetMapping(const std::vector<PickupDecorationMapping>& mappings) {
    for (const PickupDecorationMapping& mapping : mappings)
        _decorationMap[mapping.Id].Template = mapping.Template;
}

void PickupDecorationManager::OnGameDataProcess() {
    const DateTime now = AppCore::Time().ClientTime();
    SchedulerManager& scheduler = AppManagers::Scheduler();
    // Cleared first because the loop only ever adds to it.
    _anyHappening = false;
    for (const PickupDecorationEntry& entry : GameDataManager::Instance().General()->PickupDecorations) {
        const auto slot = entry.TimeSlot();
        if (!slot)
            continue;
        const DateTime start = scheduler.GetActualStartTime(*slot, true);
        PickupDecoration& decoration = _decorationMap[entry.PickupId];
        // Soon means a start at most 48 hours ahead and an end still to come: a four-hour slot
        // counts if it began three hours ago, but not if it began five hours ago.
        decoration.IsHappeningSoon = (start - now).TotalHours() <= MinHoursToBeSoon && start + slot->Duration() > now;
        decoration.IsHappening = scheduler.IsHappening(now, slot);
        decoration.ActivationChance = entry.ActivationChance;
        _anyHappening |= decoration.IsHappening;
    }
}

bool PickupDecorationManager::AddPickup(Ref<Transform> parent, const std::string& pickupId) {
    PickupDecoration& decoration = _decorationMap[pickupId];
    // An unknown id gets a blank entry from the lookup and is refused for want of a template. With
    // a chance of 0.25, a draw of 0.2 passes and one of 0.3 fails.
    if (!decoration.Template || !decoration.IsHappeningSoon || decoration.ActivationChance < EngineRandom::Value())
        return false;
    decoration.Instances.emplace_back(parent, nullptr);
    if (decoration.Activated)
        decoration.Decorate();
    return true;
}

void PickupDecorationManager::RemovePickup(Ref<Transform> parent, const std::string& pickupId) {
    std::erase_if(_decorationMap[pickupId].Instances, [&](const auto& entry) {
        // Entries whose parent is already gone are swept out as well.
        const bool isGone = entry.first == parent || !entry.first;
        if (isGone)
            Destroy(entry.second);
        return isGone;
    });
}

void PickupDecorationManager::UpdateDecorations() {
    // Stores the new state while comparing the old one, so the entries are touched only when it
    // flips.
    if (std::exchange(_anyActive, _anyHappening) == _anyHappening)
        return;
    for (auto& [id, decoration] : _decorationMap) {
        if (!_anyHappening)
            decoration.Clean();
        else if (decoration.IsHappening)
            decoration.Decorate();
    }
}

} // namespace VORN::Tarnox
