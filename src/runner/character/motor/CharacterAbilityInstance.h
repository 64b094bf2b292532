#pragma once

#include "core/Event.h"

namespace VORN::Tarnox {

/// A live ability, which counts while anything uses it:
///
///     _ability = motor.Abilities().AddAbility(New<JumpAbilityInstance>(*_blueprint));
///     _ability->RegisterUser(this);
class CharacterAbilityInstance {
public:
    explicit CharacterAbilityInstance(std::string id) : _id(std::move(id)) {}
    virtual ~CharacterAbilityInstance() = default;

    const std::string& AbilityID() const { return _id; }
    int UserCount() const { return static_cast<int>(_users.size()); }
    /// Any address will do as a user. Registering twice, or unregistering a stranger, changes nothing.
    void RegisterUser(const void* user);
    void UnregisterUser(const void* user);

    Event<int> UserCountChanged;

private:
    std::string _id;
    std::vector<const void*> _users;
};

} // namespace VORN::Tarnox
