#pragma once

#include "runner/world/entities/TrackController.h"

namespace VORN::Tarnox {

/// Tells each of a chunk's tracks about its neighbours. `previous` and `next` are those of other chunks, or null.
class ChunkTrackHandler final : public Component {
public:
    void Refresh(const TrackController* previous, const TrackController* next);
    void RefreshLast(const TrackController* previous, const TrackController* next);
    void RefreshAtIndex(const TrackController* previous, const TrackController* next, size_t index);

private:
    VORN_REFLECTED;
    friend class ChunkPlan;

    bool PreviousHasShadow(size_t index, const TrackController* previous) const;
    bool NextHasShadow(size_t index, const TrackController* next) const;

    std::vector<Ref<TrackController>> _trackControllers;
};

} // namespace VORN::Tarnox
