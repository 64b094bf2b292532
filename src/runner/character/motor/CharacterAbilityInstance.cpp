/*
 * Keeps the users of an ability as a list without duplicates, raising UserCountChanged with the
 * new count only when a call alters it.
 */
#include "runner/character/motor/CharacterAbilityInstance.h"

namespace VORN::Tarnox {

void CharacterAbilityInstance::RegisterUser(const void* user) {
    if (std::ranges::find(_users, user) == _users.end()) {
        _users.push_back(user);
        UserCountChanged.Raise(UserCount());
    }
}

void CharacterAbilityInstance::UnregisterUser(const void* user) {
    if (std::erase(_users, user) > 0) {
        UserCountChanged.Raise(UserCount());
    }
}

} // namespace VORN::Tarnox
