#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "core/Cancellation.h"
#include "core/Task.h"

namespace VORN::Vantor {

class IClientManifestReader {
public:
    virtual ~IClientManifestReader() = default;

    /// The manifest's JSON, unchecked. Fails with `NotfoundException` when this source has none.
    virtual Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) = 0;
    /// True only where this source sees at once, without reading, that it has none; false where it cannot tell.
    virtual bool Lacks(const ClientIdentifier&) const { return false; }
};

} // namespace VORN::Vantor
