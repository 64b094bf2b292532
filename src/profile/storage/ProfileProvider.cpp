/*
 * Runs Migrate only after Load has found something, and registers the names of the profile origins
 * for reflection.
 */
#include "profile/storage/ProfileProvider.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

Task<Shared<ProfileModel>> ProfileProvider::LoadAndMigrate(CancellationToken ct) {
    if (!co_await Load(ct))
        co_return nullptr;
    co_return co_await Migrate(ct);
}

VORN_ENUM(ProfileOrigin, FromMorvo, FromLegacy, FromDefault);

} // namespace VORN::Tarnox
