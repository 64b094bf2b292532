#pragma once

#include "runner/world/route/Scheduler.h"
#include "runner/world/route/SpawnEntry.h"
#include <unordered_map>

namespace VORN {
class EventChannelFloat;
}

namespace VORN::Tarnox {

/// The intro, a new player's tutorial, then weighted picks among the sections that suit the depth and none of whose
/// chunks was laid lately, with a landing wherever a flight asks for one.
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
    float _minimumRepeatDistance = 1900; ///< From the booked end of a section that may lay a chunk to the next such.
    /// From this depth on, the rest is `_topSpeedRepeatDistance` instead; 0 never. Units of depth.
    float _topSpeedDepth = 0;
    /// Units of depth, at least `_minimumRepeatDistance` to mean anything. Too long for the sections that the depth
    /// admits, and the fallback fills in.
    float _topSpeedRepeatDistance = 0;

    std::vector<SpawnEntry> _entryQueue;
    std::vector<const SpawnEntry*> _candidates;
    std::unordered_map<Ref<Chunk>, float> _lastSpawnEndPositions; ///< By chunk template.
};

} // namespace VORN::Tarnox
