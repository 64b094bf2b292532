#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/IClientManifestReadWriter.h"
#include "core/Ref.h"
#include "foundation/storage/FileStorage.h"

namespace VORN::Vantor {

/// Keeps one manifest for each game, version and platform, which all variants share.
class StoredClientManifestReader final : public IClientManifestReadWriter {
public:
    explicit StoredClientManifestReader(Shared<IStorage> storage) : _storage(std::move(storage)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;
    bool Lacks(const ClientIdentifier& identifier) const override;
    Task<> WriteClientManifest(ClientIdentifier identifier, std::string json, CancellationToken ct) override;

private:
    Shared<IStorage> _storage;
};

} // namespace VORN::Vantor
