#include "profile/storage/ProfileProvider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Task<Shared<ProfileModel>> ProfileProvider::LoadAndMigrate(CancellationToken ct) {
    if (!co_await Load(ct))
        co_return nullptr;
    co_return co_await Migrate(ct);
}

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

VORN_ENUM(ProfileOrigin, FromMorvo, FromLegacy, FromDefault);

} // namespace VORN::Tarnox
