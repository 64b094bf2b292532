/*
 * Tells each track controller whether the tracks before and after it have a shadow. Neighbours
 * inside the list come from the list itself; just the two ends look at the controllers handed in.
 */
#include "runner/world/entities/ChunkTrackHandler.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void ChunkTrackHandler::Refresh(const TrackController* previous, const TrackController* next) {
    for (size_t index = 0; index < _trackControllers.size(); ++index) {
        RefreshAtIndex(previous, next, index);
    }
}

void ChunkTrackHandler::RefreshLast(const TrackController* previous, const TrackController* next) {
    if (!_trackControllers.empty()) {
        RefreshAtIndex(previous, next, _trackControllers.size() - 1);
    }
}

void ChunkTrackHandler::RefreshAtIndex(const TrackController* previous, const TrackController* next, size_t index) {
    // `at` throws for an index outside the list.
    _trackControllers.at(index)->Refresh(PreviousHasShadow(index, previous), NextHasShadow(index, next));
}

bool ChunkTrackHandler::PreviousHasShadow(size_t index, const TrackController* previous) const {
    // With three tracks, index 0 asks `previous`, while 1 and 2 ask tracks 0 and 1. A null
    // `previous` counts as no shadow.
    return index > 0 ? _trackControllers[index - 1]->HasShadow : previous && previous->HasShadow;
}

bool ChunkTrackHandler::NextHasShadow(size_t index, const TrackController* next) const {
    // Adding to the index avoids `size() - 1`, which would wrap around on an empty list.
    return index + 1 < _trackControllers.size() ? _trackControllers[index + 1]->HasShadow : next && next->HasShadow;
}

VORN_REFLECT(ChunkTrackHandler, Component) {
    FIELD(_trackControllers);
}

} // namespace VORN::Tarnox
