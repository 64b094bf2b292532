/*
 * Serves the shipped gamedata set, naming it by the SHA-1 of its manifest.json. The three readers
 * first go through EnsureLoaded, which fills the text and hash that ReadManifestKey and
 * ReadManifest answer from. ReadObject opens its file anew each time and raises a wrong hash as
 * NotfoundException, the same as a missing file.
 */
#include "content/vantor/BuiltinGamedataReader.h"

#include "content/vantor/NotfoundException.h"
#include "content/vantor/VantorJson.h"
#include "foundation/storage/Paths.h"

namespace VORN::Vantor {

Task<std::string> BuiltinGamedataReader::ReadManifestKey(CancellationToken ct) {
    EnsureLoaded(ct);
    if (_manifestHash.empty())
        throw NotfoundException("No built-in gamedata available");
    co_return _manifestHash;
}

Task<std::string> BuiltinGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    EnsureLoaded(ct);
    // Without the empty check, a request with an empty key would match the empty hash of a missing
    // set and get an empty manifest.
    if (_manifestHash.empty() || identifier.Key != _manifestHash)
        throw NotfoundException(
            Format("Built-in manifest hash mismatch, expected {0}, got {1}", identifier.Key, _manifestHash));
    co_return _manifestRaw;
}

Task<std::string> BuiltinGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    EnsureLoaded(ct);
    // Only the lowercased filename is looked up, so "Data/Items.bin" is opened as "items.bin".
    const std::string path = ToLower(Paths::Filename(identifier.File));
    const InputStream file = TryLoad(path);
    if (!file)
        throw NotfoundException("Built-in gamedata object not found at path: " + path);
    std::string bytes = ReadWhole(*file, ct);
    if (const std::string hash = Validated::CalculateSHA1(bytes); hash != identifier.Hash)
        throw NotfoundException(Format("Built-in gamedata object hash mismatch at path: {0}, expected {1}, got {2}",
                                       path, identifier.Hash, hash));
    co_return bytes;
}

void BuiltinGamedataReader::EnsureLoaded(const CancellationToken& ct) {
    if (_loaded)
        return;
    const InputStream source = TryLoad("manifest.json");
    if (!source) {
        // Remembers the absence too, so later calls do not look again.
        _loaded = true;
        return;
    }
    std::string raw = ReadWhole(*source, ct);
    _manifestHash = Validated::CalculateSHA1(raw);
    _manifestRaw = std::move(raw);
    // Comes last, so a cancelled or failing read leaves the flag unset.
    _loaded = true;
}

InputStream BuiltinGamedataReader::TryLoad(const std::string& path) const {
    try {
        if (_reader->Exists(path))
            return _reader->ReadStream(path);
    } catch (const FileNotFoundException&) {
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
    return nullptr;
}

std::string BuiltinGamedataReader::ReadWhole(std::istream& file, const CancellationToken& ct) {
    constexpr std::streamsize Chunk = 81920;
    // Without this a failed read would just end the loop, and a truncated text would be hashed and
    // returned.
    file.exceptions(std::ios::badbit);
    std::string bytes;
    std::vector<char> buffer(Chunk);
    while (file) {
        ct.ThrowIfCancellationRequested();
        file.read(buffer.data(), Chunk);
        // The last read usually comes up short and sets the fail bit, but its bytes still count:
        // 100000 bytes arrive as 81920 and then 18080.
        bytes.append(buffer.data(), static_cast<size_t>(file.gcount()));
    }
    return bytes;
}

} // namespace VORN::Vantor
