/*
 * Keeps client manifests in a storage. Reading, writing and the test for a miss all name the file
 * by `KeyOf`, so they agree on which one is meant.
 */
#include "content/vantor/StoredClientManifestReader.h"

#include "content/vantor/Documents.h"

namespace VORN::Vantor {
namespace {

// Game `g`, version `1.2` and platform `p` give `g.1.2.p`. The secret and the variant stay out, so
// a write for one variant replaces what the others read.
std::string KeyOf(const ClientIdentifier& identifier) {
    return Format("{0}.{1}.{2}", identifier.Game, identifier.Version, identifier.Platform);
}
} // namespace

Task<std::string> StoredClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_storage, KeyOf(identifier), Format("Stored client manifest not found: {0}", identifier));
}

bool StoredClientManifestReader::Lacks(const ClientIdentifier& identifier) const {
    return !_storage->Exists(KeyOf(identifier));
}

Task<> StoredClientManifestReader::WriteClientManifest(ClientIdentifier identifier, std::string json,
                                                       CancellationToken ct) {
    return _storage->WriteTransactional(KeyOf(identifier), Convert::ToStream(json), ct);
}

} // namespace VORN::Vantor
