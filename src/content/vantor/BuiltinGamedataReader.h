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
    /// Looks for the shipped manifest once. A missing or unopenable one counts as none; a read that fails part way
    /// is raised, and the next call tries again.
    void EnsureLoaded(const CancellationToken& ct);
    /// Opens a shipped file; none when it is missing, or (logged) cannot be opened.
    InputStream TryLoad(const std::string& path) const;
    /// The rest of `file`; a failing read is raised, not taken for its end.
    static std::string ReadWhole(std::istream& file, const CancellationToken& ct);

    Log _logger;
    Shared<IStorage> _reader;
    bool _loaded = false; ///< Set once the manifest has been looked for, or read whole.
    std::string _manifestRaw;
    std::string _manifestHash; ///< Empty when no set ships.
};

} // namespace VORN::Vantor
