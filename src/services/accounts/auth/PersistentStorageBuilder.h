#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthStorage.h"
#include "services/accounts/auth/IStorageBuilder.h"

namespace VORN::Auth {

/// Builds the storage of "auth/<Workspace>/identity" in the data folder, which only its owner can read.
struct PersistentStorageBuilder final : IStorageBuilder {
    Shared<IAuthStorage> Build(const Log& logger) const override;

    std::string Workspace = "default";
};

} // namespace VORN::Auth
