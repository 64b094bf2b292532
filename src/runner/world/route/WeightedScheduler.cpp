/*
 * Chooses the route's next section each time one is asked for. A queue sorted by requested depth
 * comes first: it starts with the intro and perhaps the tutorial, and landing events add to it.
 * When nothing in it is due, a weighted pick is made from the pool. `OnPrepare` must run before
 * the first request, since it fills both the pool and the queue.
 */
#include "runner/world/route/WeightedScheduler.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelFloat.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/run/TutorialModel.h"
#include "runner/world/route/SpawnEntry.h"

#include <algorithm>

namespace VORN::Tarnox {

void WeightedScheduler::Reset() {
    for (const SpawnEntry& entry : _entries) {
        entry.Section->Reset();
    }
}

void WeightedScheduler::OnPrepare(VornRandom&) {
    _entryPool = _entries;
    // The intro requests depth 0, so it is due at once from depth 0 on. The tutorial also requests
    // 0 and follows it.
    _entryQueue = {{_introSection}};
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
    if (profile && !profile->Tutorial->RunTutorialCompleted) {
        _entryQueue.push_back({_tutorialSection});
    }
    // Removed first so that preparing a second route does not leave two listeners, which would
    // queue each landing twice.
    _scheduleLandingEvent->RemoveListener(this, &WeightedScheduler::HandleOnLandingScheduled);
    _scheduleLandingEvent->AddListener(this, &WeightedScheduler::HandleOnLandingScheduled);
    _lastSpawnEndPositions.clear();
}

Ref<SectionConfig> WeightedScheduler::GetNextSection(int distance, VornRandom& random, float& requestedPosition) {
    const auto position = static_cast<float>(distance);
    const std::optional<SpawnEntry> entry = TakeEntry(position, random);
    if (!entry) {
        EngineLog::Warning("LevelGen: No available section to spawn. Using fallback");
        requestedPosition = 0;
        // The fallback is not booked, so it may come up any number of times in a row.
        return _fallbackSection;
    }
    requestedPosition = entry->RequestedZ;
    _lastSpawnEndPositions[entry->Section] = entry->Section->MaxSize() + position;
    return entry->Section;
}

ChunkTemplates WeightedScheduler::GetAllChunkTemplates() const {
    ChunkTemplates templates;
    templates.reserve(256);
    for (const SpawnEntry& entry : _entryPool) {
        if (entry.Section) {
            std::ranges::copy(entry.Section->GetChunkTemplates(), std::back_inserter(templates));
        }
    }
    return templates;
}

std::optional<SpawnEntry> WeightedScheduler::TakeEntry(float position, VornRandom& random) {
    if (HasQueuedSection() && _entryQueue.front().RequestedZ <= position) {
        // Copied, because the erase ends the life of the queue's own element.
        const SpawnEntry due = _entryQueue.front();
        _entryQueue.erase(_entryQueue.begin());
        return due;
    }
    const SpawnEntry* picked = ChooseFromList(_entryPool, position, random);
    return picked ? std::optional(*picked) : std::nullopt;
}

const SpawnEntry* WeightedScheduler::ChooseFromList(const std::vector<SpawnEntry>& entries, float position,
                                                    VornRandom& random) {
    _candidates.clear();
    for (const SpawnEntry& entry : entries) {
        if (IsAdmissible(entry, position)) {
            _candidates.push_back(&entry);
        }
    }
    return random.WeightedElement(_candidates);
}

// A bound of 0 is not checked. With `MinimumZ` 300, depth 300 is refused and 301 passes.
bool WeightedScheduler::IsAdmissible(const SpawnEntry& entry, float position) const {
    if (!entry.Section || (entry.MinimumZ > 0 && position <= entry.MinimumZ) ||
        (entry.MaximumZ > 0 && position >= entry.MaximumZ)) {
        return false;
    }
    const auto booked = _lastSpawnEndPositions.find(entry.Section);
    // Bookings go by section, so entries that share one also share its wait. A section of
    // `MaxSize` 100 placed at 500 is booked to 600; with a repeat distance of 1900 it returns from
    // 2500 on.
    return booked == _lastSpawnEndPositions.end() || position >= booked->second + _minimumRepeatDistance;
}

void WeightedScheduler::HandleOnLandingScheduled(float position) {
    // Keeps the queue sorted, which lets `TakeEntry` look at the front alone. A landing goes
    // behind entries with an equal request.
    const auto place = std::ranges::upper_bound(_entryQueue, position, {}, &SpawnEntry::RequestedZ);
    _entryQueue.insert(place, {.Section = _landingSection, .RequestedZ = position});
}

VORN_REFLECT(WeightedScheduler, Scheduler) {
    FIELDS(_entries, _introSection, _tutorialSection, _fallbackSection, _landingSection, _scheduleLandingEvent,
           _minimumRepeatDistance);
}

} // namespace VORN::Tarnox
