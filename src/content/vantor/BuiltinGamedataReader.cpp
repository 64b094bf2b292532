#include "content/vantor/BuiltinGamedataReader.h"

#include "content/vantor/NotfoundException.h"
#include "content/vantor/VantorJson.h"
#include "foundation/storage/Paths.h"

namespace VORN::Vantor {

Task<std::string> BuiltinGamedataReader::ReadManifestKey(CancellationToken ct) {
    EnsureLoaded();
    if (_manifestHash.empty())
        throw NotfoundException("No built-in gamedata available");
    co_return _manifestHash;
}

Task<std::string> BuiltinGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    EnsureLoaded();
    if (_manifestHash.empty() || identifier.Key != _manifestHash)
        throw NotfoundException(
            Format("Built-in manifest hash mismatch, expected {0}, got {1}", identifier.Key, _manifestHash));
    co_return _manifestRaw;
}

Task<std::string> BuiltinGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    EnsureLoaded();
    const std::string path = ToLower(Paths::Filename(identifier.File));
    std::optional<std::string> bytes = TryLoad(path);
    if (!bytes)
        throw NotfoundException("Built-in gamedata object not found at path: " + path);
    if (const std::string hash = Validated::CalculateSHA1(*bytes); hash != identifier.Hash)
        throw NotfoundException(Format("Built-in gamedata object hash mismatch at path: {0}, expected {1}, got {2}",
                                       path, identifier.Hash, hash));
    co_return std::move(*bytes);
}

void BuiltinGamedataReader::EnsureLoaded() {
    if (std::exchange(_loaded, true))
        return;
    if (std::optional<std::string> manifest = TryLoad("manifest.json")) {
        _manifestRaw = std::move(*manifest);
        _manifestHash = Validated::CalculateSHA1(_manifestRaw);
    }
}

std::optional<std::string> BuiltinGamedataReader::TryLoad(const std::string& path) const {
    try {
        if (_reader->Exists(path))
            return Convert::ToBytes(_reader->ReadStream(path));
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
    return std::nullopt;
}

} // namespace VORN::Vantor
