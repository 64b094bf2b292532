/*
 * Builds the music_selection_updated event, which sends the id of the newly chosen song, not the
 * previous one.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct SelectedMusicChangedDataEvent : AnalyticsDataEvent {
    SelectedMusicChangedDataEvent() : AnalyticsDataEvent("music_selection_updated") {}
    AnalyticsDataEvent& Configure(std::string_view id) { return Clear().AddParameter("selected_song_id", id); }
};

} // namespace VORN::Tarnox
