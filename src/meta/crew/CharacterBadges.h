#pragma once

#include "meta/shared/badges/BadgeSource.h"

namespace VORN::Tarnox {

class AvailableCharacter;
class CharactersManager;

/// The characters' badges: a gift on each outfit that is free and not owned, and an event badge where a source puts
/// one.
class CharacterBadges final : public BadgeSource {
public:
    explicit CharacterBadges(CharactersManager& characters) : _characters(characters) {}

    void TellBadges(InGameNotificationsManager& badges) override;
    void RefreshNotifications(const AvailableCharacter& character, InGameNotificationsManager& badges) const;

private:
    CharactersManager& _characters;
};

} // namespace VORN::Tarnox
