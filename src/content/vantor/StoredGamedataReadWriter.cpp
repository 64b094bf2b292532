/*
 * Keeps manifests and objects in two storages, the former filed by their key, the latter by
 * `ObjectKey`. Every method derives the file name in the same way, so what was written is found by
 * reads, by `Lacks` and by pruning alike. Reads turn a missing file into an error that names the
 * identifier, and writes are transactional.
 */
#include "content/vantor/StoredGamedataReadWriter.h"

#include "content/vantor/Documents.h"

namespace VORN::Vantor {

Task<std::string> StoredGamedataReadWriter::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_manifestStorage, identifier.Key,
                           Format("Stored gamedata manifest not found: {0}", identifier));
}

Task<std::string> StoredGamedataReadWriter::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_objectStorage, ObjectKey(identifier),
                           Format("Stored gamedata object not found: {0}", identifier));
}

void StoredGamedataReadWriter::OpenObject(const GamedataObjectIdentifier& identifier) const {
    try {
        // The stream is dropped unread, since opening it is the whole test.
        _objectStorage->ReadStream(ObjectKey(identifier));
    } catch (const FileNotFoundException&) {
        // Keeps the storage's exception as the cause. Failures other than a missing file pass
        // through as they are.
        throw NotfoundException(Format("Stored gamedata object not found: {0}", identifier), std::current_exception());
    }
}

bool StoredGamedataReadWriter::Lacks(const GamedataIdentifier& identifier) const {
    return !_manifestStorage->Exists(identifier.Key);
}

bool StoredGamedataReadWriter::Lacks(const GamedataObjectIdentifier& identifier) const {
    return !_objectStorage->Exists(ObjectKey(identifier));
}

Task<> StoredGamedataReadWriter::WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) {
    return _manifestStorage->WriteTransactional(identifier.Key, Convert::ToStream(data), ct);
}

Task<> StoredGamedataReadWriter::WriteObject(GamedataObjectIdentifier identifier, std::string data,
                                             CancellationToken ct) {
    return _objectStorage->WriteTransactional(ObjectKey(identifier), Convert::ToStream(data), ct);
}

Task<> StoredGamedataReadWriter::PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) {
    std::vector<std::string> keys;
    // Manifests are filed by key alone, so the key is all that the storage needs to know what to
    // keep. No identifiers give an empty list, which keeps nothing.
    std::ranges::transform(keepIdentifiers, std::back_inserter(keys), &GamedataIdentifier::Key);
    return _manifestStorage->Prune(std::move(keys), ct);
}

Task<> StoredGamedataReadWriter::PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers,
                                              CancellationToken ct) {
    std::vector<std::string> keys;
    // Must form the names just as `WriteObject` does; with any other form, objects still in use
    // would count as unlisted and be deleted.
    std::ranges::transform(keepIdentifiers, std::back_inserter(keys), &ObjectKey);
    return _objectStorage->Prune(std::move(keys), ct);
}

} // namespace VORN::Vantor
