#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "content/vantor/IGamedataReaderStatic.h"
#include "foundation/storage/FileStorage.h"

namespace VORN::Vantor {

/// The set that ships with the game. A file with another hash than the one asked for counts as not found, so the
/// objects that a newer set did not change are still taken from here.
class BuiltinGamedataReader final : public IGamedataReaderStatic {
public:
    BuiltinGamedataReader(Log logger, Shared<IStorage> reader)
        : _logger(std::move(logger)), _reader(std::move(reader)) {}

    Task<std::string> ReadManifestKey(CancellationToken ct) override;
    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    void EnsureLoaded();
    std::optional<std::string> TryLoad(const std::string& path) const;

    Log _logger;
    Shared<IStorage> _reader;
    bool _loaded = false;
    std::string _manifestRaw;
    std::string _manifestHash; ///< Empty when no set ships.
};

} // namespace VORN::Vantor
