#pragma once

#include "meta/crew/ItemSources.h"

namespace VORN::Tarnox {

/// The crew's view of the live events. It looks the manager up at each call, so it may be made before it.
class LiveEventsItemSource final : public EventItemSource {
public:
    std::string EventOfCharacter(const CharacterData& character) const override;
    std::string EventOfBoard(const BoardData& board) const override;
    std::string MainEventOfCharacter(const CharacterData& character) const override;
    std::string MainEventOfBoard(const BoardData& board) const override;
    TimeSlotStatus EventTime(std::string_view eventId) const override;
    std::string EventName(std::string_view eventId) const override;
};

} // namespace VORN::Tarnox
