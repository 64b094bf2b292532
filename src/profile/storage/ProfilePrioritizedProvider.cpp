/*
 * Walks the providers in the given order, one at a time. Load returns the provider itself, whose
 * profile is still to be migrated, while LoadAndMigrate also moves on when a provider finds a
 * profile but cannot convert it.
 */
#include "profile/storage/ProfilePrioritizedProvider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Task<ProfileProvider*> ProfilePrioritizedProvider::Load(CancellationToken ct) const {
    for (ProfileProvider* loader : _loaders) {
        if (co_await loader->Load(ct))
            co_return loader;
    }
    co_return nullptr;
}

Task<Shared<ProfileModel>> ProfilePrioritizedProvider::LoadAndMigrate(CancellationToken ct) const {
    for (ProfileProvider* loader : _loaders) {
        if (Shared<ProfileModel> profile = co_await loader->LoadAndMigrate(ct))
            co_return profile;
    }
    co_return nullptr;
}

} // namespace VORN::Tarnox
