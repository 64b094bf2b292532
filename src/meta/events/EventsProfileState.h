#pragma once

#include "profile/ProfileEventsState.h"

namespace VORN::Tarnox {

/// The profile's view of the season, word and character hunts. It looks their managers up at each call, so it may be
/// made before them.
class EventsProfileState final : public IProfileEventsState {
public:
    std::string GetSeasonIdIfExists() override;
    int GetCurrentWordIndex() const override;
    TimeSlotStatus GetCharacterHuntTimeStatus() const override;
};

} // namespace VORN::Tarnox
