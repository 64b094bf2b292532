#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/NotfoundException.h"

#include <optional>

namespace VORN::Vantor {

class IClientManifestReader {
public:
    virtual ~IClientManifestReader() = default;

    /// The manifest's JSON, unchecked. Fails with `NotfoundException` when this source has none.
    virtual Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) = 0;
    /// The same, but empty where this source has none.
    virtual Task<std::optional<std::string>> TryReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
        try {
            co_return co_await ReadClientManifest(std::move(identifier), ct);
        } catch (const NotfoundException&) {
            co_return std::nullopt;
        }
    }
    /// True only where this source sees at once, without reading, that it has none; false where it cannot tell.
    virtual bool Lacks(const ClientIdentifier&) const { return false; }
};

} // namespace VORN::Vantor
