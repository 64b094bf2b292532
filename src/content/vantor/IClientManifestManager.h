#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/ClientManifest.h"
#include "core/Cancellation.h"
#include "core/Task.h"

#include <optional>

namespace VORN::Vantor {

class IClientManifestManager {
public:
    virtual ~IClientManifestManager() = default;

    /// The stored manifest, or the built-in one when that is missing or broken.
    virtual Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken ct) = 0;
    /// Downloads, checks and stores the manifest. A variant that has none of its own gets the default's; empty where
    /// the source has neither.
    virtual Task<std::optional<ClientManifest>> Pull(ClientIdentifier identifier, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
