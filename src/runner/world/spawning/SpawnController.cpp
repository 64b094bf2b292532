/*
 * Fills registered spawn locations with pickups drawn by weight from prioritised spawn sets.
 * `ResetSpawnController` builds the active sets, and each `UpdateSpawns` then takes the pending
 * locations through them in order of z and empties the list. A set and each of its entries must
 * pass their conditions and their distance from the last use. Those distances share one map, keyed
 * by the names of both sets and spawn ids, which has to move along when the world is repositioned.
 */
#include "runner/world/spawning/SpawnController.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/MutatorManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/CharactersInventoryModel.h"
#include "runner/world/Runner.h"
#include "runner/world/spawning/SpawnLocation.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

VornRandom& SharedRandom() {
    return VornRandomContainer::Instance().Random;
}

float ZOf(const SpawnLocation* location) {
    return location->GetTransform().Position().z;
}

/// A heading, then one line for each item.
void LogList(std::string_view heading, const auto& items, const auto& describe) {
    std::string text = fmt::format("[SpawnController] {}:\n", heading);
    for (const auto& item : items) {
        text += describe(item) + "\n";
    }
    EngineLog::Info(text);
}

} // namespace

// Draws a random number only when the chance decides: a season token whose hunt wants none uses up
// no draw.
bool SpawnModeHelper::ShouldActivate(ActivationMode mode, float chance) {
    if (mode == ActivationMode::SeasonToken) {
        const SeasonHuntManager& hunt = AppManagers::SeasonHunt();
        return hunt.ShouldSpawnToken() && !hunt.IsCurrentHuntComplete() && SharedRandom().Value() <= chance;
    }
    return mode == ActivationMode::Always || (mode == ActivationMode::Chance && SharedRandom().Value() <= chance);
}

// Uses up no draw. A season token counts as possible whatever the hunt's state or the chance.
bool SpawnModeHelper::CanActivate(ActivationMode mode, float chance) {
    return mode == ActivationMode::Always || mode == ActivationMode::SeasonToken ||
           (mode == ActivationMode::Chance && chance > 0);
}

void SpawnController::ResetSpawnController() {
    _lastSpawnZ.clear();
    _pendingLocations.clear();
    _forcedSpawn = nullptr;
    // Must precede the update of the sets, whose purge validates entries against this flag.
    _canSpawnMysteryPowerup = CanSpawnMysteryPowerup();
    UpdateActiveSpawnSets();
}

void SpawnController::UpdateSpawns() {
    // A location registers when it is enabled, and its chunk's randomizers or its pool may have switched it off since.
    std::erase_if(_pendingLocations, [](const SpawnLocation* location) {
        return !location || !location->IsActiveAndEnabled() || location->HasBeenFilled();
    });
    if (_pendingLocations.empty()) {
        return;
    }
    if (_showDebugLogs) {
        LogList("Trying to fill SpawnLocations", _pendingLocations, [](const SpawnLocation* location) {
            return fmt::format("LocationZ: {}. Group: {}.", ZOf(location), EnumName(location->SpawnGroup()));
        });
    }
    // During a flight no set is tried and a forced spawn stays waiting. Without a runner,
    // locations are filled as usual.
    if (const Ref<RunnerBody> motor = FindRunnerBody(); !motor || !motor->IsFlying()) {
        FillAllSpawnLocations();
    }
    // Locations that nothing was chosen for are filled with null, so each registration gets a
    // single pass.
    for (const Ref<SpawnLocation>& location : _pendingLocations) {
        if (!location->HasBeenFilled()) {
            location->FillSpawnLocation(nullptr);
        }
    }
    _pendingLocations.clear();
}

void SpawnController::WorldReposition(float amount) {
    for (auto& [name, z] : _lastSpawnZ) {
        // Keeps distances true when the world shifts back: with an amount of 900, a last use at
        // 950 becomes 50, and a location moved from 970 to 70 is still 20 away.
        z -= amount;
    }
}

void SpawnController::NotifySpawnIDUsed(Ref<SpawnID> id, float z) {
    // Reports may arrive out of order. One for 100 after a use at 120 leaves 120, so the distance
    // rule is not loosened.
    const float farthest = std::max(z, GetLastSpawnZ(id->Name()));
    _lastSpawnZ[id->Name()] = farthest;
}

Ref<SpawnID> SpawnController::PickSpawnIDFromEntries(std::span<const SpawnEntryData> entries) const {
    const SpawnEntryData* picked = SharedRandom().WeightedElement(entries);
    return picked ? _spawnIds->TryGetAsset(picked->SpawnID) : nullptr;
}

void SpawnController::ForceNextSpawn(Ref<SpawnID> id) {
    if (_spawnIds->TryGetAsset(id->Name())) {
        // A second call before the next fill replaces the first.
        _forcedSpawn = id;
    }
}

void SpawnController::AddDebugSpawnSet(Shared<SpawnSetData> set) {
    _debugSpawnSet = std::move(set);
    // The reset rebuilds the active sets with this one among them. The set itself is kept through
    // later resets.
    ResetSpawnController();
}

float SpawnController::GetLastSpawnZ(std::string_view name) const {
    const auto found = _lastSpawnZ.find(name);
    // So far below any location that adding a minimum distance still lets the first use pass.
    return found != _lastSpawnZ.end() ? found->second : std::numeric_limits<float>::lowest();
}

bool SpawnController::CanSpawnToken() const {
    return AppManagers::SeasonHunt().ShouldSpawnToken();
}

bool SpawnController::CanSpawnMysteryPowerup() const {
    return AppManagers::Mutators().IsMutatorActive("mysteryMutator");
}

bool SpawnController::CanSpawnWordHunt() const {
    return AppManagers::WordHunt().HasCurrentLetter();
}

// Besides having a letter left to find, the hunt's word must match the selected character,
// ignoring case.
bool SpawnController::CanSpawnCharacterWordHunt() const {
    const CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    return hunt.HasCurrentLetter() &&
           EqualsIgnoreCase(AppManagers::Profiles().Current->Characters->SelectedCharacter.Character,
                            hunt.CurrentWord());
}

void SpawnController::UpdateActiveSpawnSets() {
    _activeSpawnSets.clear();
    for (const Shared<SpawnSetData>& set : GameDataManager::Instance().SpawnData()->SpawnSets) {
        // A copy, since event entries are appended below and must not end up in the game data.
        _activeSpawnSets.push_back(*set);
    }
    for (const Shared<SpawnSetData>& eventSet : AppManagers::LiveEvents().EventSpawnSets) {
        bool isMerged = false;
        for (SpawnSetData& set : _activeSpawnSets) {
            if (set.ID == eventSet->ID) {
                // Only the entries are taken over: priority, activation and distance remain those
                // of the set already there. An event set with a new ID is added whole, and a later
                // one with that ID merges into it.
                std::ranges::copy(eventSet->SpawnEntries, std::back_inserter(set.SpawnEntries));
                isMerged = true;
            }
        }
        if (!isMerged) {
            _activeSpawnSets.push_back(*eventSet);
        }
    }
    if (_debugSpawnSet) {
        // Added as a set of its own even if its ID is already present.
        _activeSpawnSets.push_back(*_debugSpawnSet);
    }
    PurgeAnyInvalidBlockingSets();
    // Stable, so sets that compare equal keep the order in which they were added: game data,
    // events, debug.
    std::ranges::stable_sort(_activeSpawnSets, std::less<>());
    if (_showDebugLogs) {
        LogList("Active Spawn Sets", _activeSpawnSets, [](const SpawnSetData& set) {
            return fmt::format("ID: {}. Priority: {}. ActivationMode: {}. AllowOther: {}", set.ID, set.Priority,
                               EnumName(set.ActivationMode), set.AllowsOtherSpawnSets);
        });
    }
}

// A blocking set keeps the sets after it from being tried, so one that has nothing to offer would
// leave locations empty. Removal lasts until the next reset, even if an entry becomes valid again
// before that.
void SpawnController::PurgeAnyInvalidBlockingSets() {
    const auto isValid = [this](const SpawnEntryData& entry) {
        return ValidateEntry(entry, nullptr) == EntryValidationState::Valid;
    };
    std::erase_if(_activeSpawnSets, [&](const SpawnSetData& set) {
        // Also true for a blocking set with no entries at all.
        const bool blocksInVain = !set.AllowsOtherSpawnSets && std::ranges::none_of(set.SpawnEntries, isValid);
        if (blocksInVain && _showDebugLogs) {
            EngineLog::Info("[SpawnController] Removing invalid, blocking spawn set '" + set.ID + "'");
        }
        return blocksInVain;
    });
}

// The first failed check decides the state that is returned. With a null location the distance and
// group checks are skipped, which leaves the conditions that hold for the whole route.
EntryValidationState SpawnController::ValidateEntry(const SpawnEntryData& entry, const SpawnLocation* location) const {
    using enum EntryValidationState;
    const Ref<SpawnID> id = _spawnIds->TryGetAsset(entry.SpawnID);
    if (!id) {
        return NoSpawnIDFound;
    }
    if (entry.Weight < 1) {
        return ZeroWeight;
    }
    // With a last use at 100 and a minimum distance of 30, z 129 is too close and 130 passes.
    if (location && ZOf(location) < GetLastSpawnZ(entry.SpawnID) + static_cast<float>(entry.MinDistanceToPrevious)) {
        return TooClose;
    }
    if ((id == _wordHuntSpawnID && !CanSpawnWordHunt()) ||
        (id == _characterWordHuntSpawnID && !CanSpawnCharacterWordHunt())) {
        return NoWordHunt;
    }
    if (id == _tokenSpawnID && !CanSpawnToken()) {
        return NoTokens;
    }
    // Read from the flag taken at the reset, so a change of mutator during a run waits for the
    // next one. The hunts above are asked afresh each time.
    if (id == _mysteryPowerupID && !_canSpawnMysteryPowerup) {
        return NoMysteryPowerup;
    }
    // An entry that lists no groups fits no location.
    return location && std::ranges::count(entry.Groups, location->SpawnGroup()) == 0 ? WrongGroup : Valid;
}

void SpawnController::FillAllSpawnLocations() {
    // Distance rules measure from the last use, so nearer locations have to be handled before
    // farther ones.
    std::ranges::sort(_pendingLocations, {}, ZOf);
    // Taken and cleared in one step, so it is used once. It goes to the nearest location, and the
    // others of this pass get nothing. The caller makes sure that the list is not empty.
    if (const Ref<SpawnID> forced = std::exchange(_forcedSpawn, nullptr)) {
        if (_showDebugLogs) {
            EngineLog::Info("[SpawnController] Forcing SpawnID: " + forced->Name());
        }
        return _pendingLocations.front()->FillSpawnLocation(forced->Spawner());
    }
    // Repeated here because hunts and tokens can run out during a run.
    PurgeAnyInvalidBlockingSets();
    for (const SpawnSetData& set : _activeSpawnSets) {
        // One draw per set and pass, shared by all the pending locations.
        if (SpawnModeHelper::ShouldActivate(set.ActivationMode, set.ActivationChance)) {
            for (const Ref<SpawnLocation>& location : _pendingLocations) {
                TryFillSpawnLocation(set, *location);
            }
        }
        // Checked outside the activation test: a blocking set ends the pass even when its own draw
        // failed.
        if (!set.AllowsOtherSpawnSets) {
            return;
        }
    }
}

void SpawnController::TryFillSpawnLocation(const SpawnSetData& set, SpawnLocation& location) {
    const float z = ZOf(&location);
    // The set's own distance comes first, apart from that of its entries. A set last used at 200
    // with a minimum of 50 skips a location at 240.
    if (location.HasBeenFilled() || z < GetLastSpawnZ(set.ID) + static_cast<float>(set.MinDistanceToPrevious)) {
        return;
    }
    if (_showDebugLogs) {
        EngineLog::Info(
            fmt::format("[SpawnController] Activating Spawn Set '{}'. Last Spawn: {} (+{})\nLocationZ: {}. Group: {}",
                        set.ID, GetLastSpawnZ(set.ID), set.MinDistanceToPrevious, z, EnumName(location.SpawnGroup())));
    }
    // A view of `_validEntries`, good only until the next call refills it.
    const auto entries = GetValidEntries(set, location);
    const SpawnEntryData* picked = SharedRandom().WeightedElement(entries);
    if (!picked) {
        // The location stays unfilled, so a later set may still take it.
        return;
    }
    if (_showDebugLogs) {
        LogList(fmt::format("Picked SpawnID '{}' for location {} from", picked->SpawnID, z), entries,
                [this](const SpawnEntryData* entry) {
                    return fmt::format("ID: {}. Weight: {}. LastSpawn: {} (+{})", entry->SpawnID, entry->Weight,
                                       GetLastSpawnZ(entry->SpawnID), entry->MinDistanceToPrevious);
                });
    }
    location.FillSpawnLocation(_spawnIds->GetAsset(picked->SpawnID)->Spawner());
    // Recorded under both names, since the set and the entry each have a minimum distance. The
    // next location in this same pass is already measured against them.
    _lastSpawnZ[set.ID] = z;
    _lastSpawnZ[picked->SpawnID] = z;
}

std::span<const SpawnEntryData* const> SpawnController::GetValidEntries(const SpawnSetData& set,
                                                                        const SpawnLocation& location) {
    _validEntries.clear();
    for (const SpawnEntryData& entry : set.SpawnEntries) {
        if (ValidateEntry(entry, &location) == EntryValidationState::Valid) {
            // Points into the set's own entries, which must not change while the list is in use.
            _validEntries.push_back(&entry);
        }
    }
    if (_showDebugLogs) {
        LogList("Validated entries", set.SpawnEntries, [&](const SpawnEntryData& entry) {
            // Validates again just for the log, which also shows the rejected entries with their
            // reasons. Validation changes nothing, so the pick is unaffected.
            return fmt::format("ID: {}. State: {}", entry.SpawnID, EnumName(ValidateEntry(entry, &location)));
        });
    }
    return _validEntries;
}

VORN_ENUM(EntryValidationState, Valid, NoSpawnIDFound, ZeroWeight, TooClose, WrongGroup, NoWordHunt, NoTokens,
          NoMysteryPowerup);
VORN_REFLECT(SpawnController, AssetSystem) {
    FIELDS(_showDebugLogs, _spawnIds, _wordHuntSpawnID, _characterWordHuntSpawnID, _tokenSpawnID, _mysteryPowerupID);
}

} // namespace VORN::Tarnox
