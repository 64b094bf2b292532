/*
 * Fetches the bytes of manifests and objects from the service, the cache or the built-in copy, and
 * writes and prunes the cache. Service bytes pass a SHA-1 check before they are handed on, while
 * cached bytes are returned as stored. The built-in reader loads its manifest once, on the first
 * manifest request, and compares hashes itself. The prioritized reader holds no bytes; it hands a
 * list of other readers to ReadFirst, which moves on when one of them throws.
 */
#include "content/vantor/GamedataReaders.h"

#include "content/vantor/Documents.h"
#include "content/vantor/VantorJson.h"
#include "foundation/storage/Paths.h"

namespace VORN::Vantor {
namespace {

// Passes the bytes through unchanged if their SHA-1 equals the expected text exactly. The
// comparison is case-sensitive, so the expected hash must be written in the same letter case as
// the calculated one.
std::string Verified(std::string bytes, const std::string& expected, std::string_view what) {
    if (const std::string hash = Validated::CalculateSHA1(bytes); hash != expected)
        throw ValidationException(
            Format("Downloaded gamedata {0} had invalid hash, expected: {1} got: {2}", what, expected, hash));
    return bytes;
}

} // namespace

Task<std::string> RemoteGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    const std::string url = URL::ForGamedataManifest(_hostname, identifier.Game, identifier.Key);
    // The key is both part of the address and the expected hash, so it has to be resolved first: a
    // symbolic key could be downloaded by name but would then fail the check.
    co_return Verified(co_await _downloader->Download(url, ct), identifier.Key, "manifest");
}

Task<std::string> RemoteGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    const std::string url = URL::ForGamedataObject(_hostname, identifier.Game, identifier.Set, identifier.File);
    // The address uses the file name, not the hash, so this check is what ties the bytes to the
    // requested version of the object.
    co_return Verified(co_await _downloader->Download(url, ct), identifier.Hash, "object");
}

Task<std::string> StoredGamedataReadWriter::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_manifestStorage, identifier.Key,
                           Format("Stored gamedata manifest not found: {0}", identifier));
}

Task<std::string> StoredGamedataReadWriter::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    // Reads, writes and pruning must all build the key with ObjectKey. Hash "ab12" and name
    // "items" give "ab12-items", so two versions of one object lie side by side.
    co_return ReadDocument(*_objectStorage, ObjectKey(identifier),
                           Format("Stored gamedata object not found: {0}", identifier));
}

Task<> StoredGamedataReadWriter::WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) {
    // Stores the data as given, without hashing it; the caller must have checked it against the
    // key.
    return _manifestStorage->WriteTransactional(identifier.Key, Convert::ToStream(data), ct);
}

Task<> StoredGamedataReadWriter::WriteObject(GamedataObjectIdentifier identifier, std::string data,
                                             CancellationToken ct) {
    return _objectStorage->WriteTransactional(ObjectKey(identifier), Convert::ToStream(data), ct);
}

Task<> StoredGamedataReadWriter::PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) {
    std::vector<std::string> keys;
    // Only the Key counts here, not the Game. An empty list passes on no keys to keep.
    std::ranges::transform(keepIdentifiers, std::back_inserter(keys), &GamedataIdentifier::Key);
    return _manifestStorage->Prune(std::move(keys), ct);
}

Task<> StoredGamedataReadWriter::PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers,
                                              CancellationToken ct) {
    std::vector<std::string> keys;
    // Keys built in any other way would not match the stored ones, and objects that are still
    // needed would not be kept.
    std::ranges::transform(keepIdentifiers, std::back_inserter(keys), &ObjectKey);
    return _objectStorage->Prune(std::move(keys), ct);
}

Task<std::string> BuiltinGamedataReader::ReadManifestKey(CancellationToken ct) {
    EnsureLoaded();
    // A SHA-1 text is never empty, so an empty hash can only mean that no manifest was loaded.
    if (_manifestHash.empty())
        throw NotfoundException("No built-in gamedata available");
    co_return _manifestHash;
}

Task<std::string> BuiltinGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    EnsureLoaded();
    // The test for emptiness comes first because an empty requested key would otherwise equal the
    // empty hash and yield an empty manifest as if it were real.
    if (_manifestHash.empty() || identifier.Key != _manifestHash)
        throw NotfoundException(
            Format("Built-in manifest hash mismatch, expected {0}, got {1}", identifier.Key, _manifestHash));
    co_return _manifestRaw;
}

Task<std::string> BuiltinGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    // Built-in objects are looked up by lower-cased file name alone, so the requested letter case
    // does not matter and the manifest need not be loaded.
    const std::string path = ToLower(Paths::Filename(identifier.File));
    std::optional<std::string> bytes = TryLoad(path);
    if (!bytes)
        throw NotfoundException("Built-in gamedata object not found at path: " + path);
    // The name stays the same across versions, so the hash decides. If a newer set changed
    // "a.json", the shipped file is found but rejected here, and a prioritized reader goes on to
    // its next source.
    if (const std::string hash = Validated::CalculateSHA1(*bytes); hash != identifier.Hash)
        throw NotfoundException(Format("Built-in gamedata object hash mismatch at path: {0}, expected {1}, got {2}",
                                       path, identifier.Hash, hash));
    // The explicit move is needed, as a dereferenced optional is not moved from automatically.
    co_return std::move(*bytes);
}

void BuiltinGamedataReader::EnsureLoaded() {
    // The flag is set before the attempt, so a failed load is not repeated and this reader stays
    // without a set.
    if (std::exchange(_loaded, true))
        return;
    if (std::optional<std::string> manifest = TryLoad("manifest.json")) {
        _manifestRaw = std::move(*manifest);
        // Hashes the member, so it must follow the move into it; the local text has been moved
        // from by then.
        _manifestHash = Validated::CalculateSHA1(_manifestRaw);
    }
}

// A missing file and a failed read both give an empty result; only the failure leaves a trace in
// the log.
std::optional<std::string> BuiltinGamedataReader::TryLoad(const std::string& path) const {
    try {
        if (_reader->Exists(path))
            return Convert::ToBytes(_reader->ReadStream(path));
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
    return std::nullopt;
}

Task<std::string> PrioritizedGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    // ReadFirst keeps its last argument as a view while the task runs, so it must be text that
    // lives long enough, such as this literal.
    return ReadFirst(_readers, &IGamedataReader::ReadManifest, std::move(identifier), ct, "gamedata manifest");
}

Task<std::string> PrioritizedGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    return ReadFirst(_readers, &IGamedataReader::ReadObject, std::move(identifier), ct, "gamedata object");
}

} // namespace VORN::Vantor
