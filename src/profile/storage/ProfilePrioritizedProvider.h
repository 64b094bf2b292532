#pragma once

#include "core/Task.h"
#include "profile/ProfileModel.h"
#include "profile/storage/ProfileProvider.h"

namespace VORN::Tarnox {

/// Asks providers in turn, newest format first, and stops at the first that has a profile.
class ProfilePrioritizedProvider {
public:
    explicit ProfilePrioritizedProvider(std::vector<ProfileProvider*> loaders) : _loaders(std::move(loaders)) {}

    /// Null when none has one.
    Task<ProfileProvider*> Load(CancellationToken ct) const;
    Task<Shared<ProfileModel>> LoadAndMigrate(CancellationToken ct) const;

private:
    std::vector<ProfileProvider*> _loaders;
};

} // namespace VORN::Tarnox
