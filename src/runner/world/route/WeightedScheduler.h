#pragma once

#include "runner/world/route/Scheduler.h"
#include "runner/world/route/SpawnEntry.h"
#include <unordered_map>

namespace VORN {
class EventChannelFloat;
}

namespace VORN::Tarnox {

/// The intro, a new player's tutorial, then weighted picks among the sections that suit the depth and were not used
/// lately, with a landing wherever a flight asks for one.
class WeightedScheduler final : public Scheduler {
public:
    void Reset() override;
    void OnPrepare(VornRandom& random) override;
    bool HasQueuedSection() const override { return !_entryQueue.empty(); }
    Ref<SectionConfig> GetNextSection(int distance, VornRandom& random, float& requestedPosition) override;
    ChunkTemplates GetAllChunkTemplates() const override;

private:
    VORN_REFLECTED;

    std::optional<SpawnEntry> TakeEntry(float position, VornRandom& random);
    /// By weight among the entries admissible at `position`; null when there is none.
    const SpawnEntry* ChooseFromList(const std::vector<SpawnEntry>& entries, float position, VornRandom& random);
    bool IsAdmissible(const SpawnEntry& entry, float position) const;
    void HandleOnLandingScheduled(float position);

    std::vector<SpawnEntry> _entries;
    Ref<SectionConfig> _introSection;
    Ref<SectionConfig> _tutorialSection;
    Ref<SectionConfig> _fallbackSection;
    Ref<SectionConfig> _landingSection;
    Ref<EventChannelFloat> _scheduleLandingEvent;
    /// Units of depth from the booked end of a section's use (its start plus its `MaxSize`) to its next use, 0 or more;
    /// longer than the sections of a stretch of depth can fill, and the fallback fills in.
    float _minimumRepeatDistance = 1900;

    std::vector<SpawnEntry> _entryPool; ///< The entries of the current route.
    std::vector<SpawnEntry> _entryQueue;
    std::vector<const SpawnEntry*> _candidates;
    /// The booked end of each section's last use.
    std::unordered_map<Ref<SectionConfig>, float> _lastSpawnEndPositions;
};

} // namespace VORN::Tarnox
