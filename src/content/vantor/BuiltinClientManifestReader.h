#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/IClientManifestReader.h"
#include "core/Ref.h"
#include "foundation/storage/FileStorage.h"

namespace VORN::Vantor {

/// Gives the manifest that ships with the game, whatever is asked for.
class BuiltinClientManifestReader final : public IClientManifestReader {
public:
    explicit BuiltinClientManifestReader(Shared<IStorage> reader) : _reader(std::move(reader)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;

private:
    Shared<IStorage> _reader;
};

} // namespace VORN::Vantor
