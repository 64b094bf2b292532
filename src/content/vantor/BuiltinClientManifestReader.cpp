/*
 * Answers every manifest request with the shipped manifest.json; the identifier only goes into the
 * message for a missing document.
 */
#include "content/vantor/BuiltinClientManifestReader.h"

#include "content/vantor/Documents.h"

namespace VORN::Vantor {

Task<std::string> BuiltinClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) {
    co_return ReadDocument(*_reader, "manifest.json",
                           Format("Client manifest not found streaming assets: {0}", identifier));
}

} // namespace VORN::Vantor
