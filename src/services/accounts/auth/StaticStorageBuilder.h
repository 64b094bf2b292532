#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthStorage.h"
#include "services/accounts/auth/IStorageBuilder.h"

namespace VORN::Auth {

struct StaticStorageBuilder final : IStorageBuilder {
    explicit StaticStorageBuilder(Shared<IAuthStorage> storage) : Storage(std::move(storage)) {}
    Shared<IAuthStorage> Build(const Log&) const override { return Storage; }

    Shared<IAuthStorage> Storage;
};

} // namespace VORN::Auth
