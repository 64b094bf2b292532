#pragma once

#include "content/vantor/ClientIdentifier.h"

namespace VORN::Vantor {

class IClientManifestReader {
public:
    virtual ~IClientManifestReader() = default;

    /// The manifest's JSON, unchecked. Fails with `NotfoundException` when this source has none.
    virtual Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
