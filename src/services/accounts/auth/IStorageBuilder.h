#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "services/accounts/auth/IAuthStorage.h"

namespace VORN::Auth {

class IStorageBuilder {
public:
    virtual ~IStorageBuilder() = default;
    virtual Shared<IAuthStorage> Build(const Log& logger) const = 0;
};

} // namespace VORN::Auth
