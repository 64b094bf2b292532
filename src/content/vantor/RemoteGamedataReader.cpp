/*
 * Downloads gamedata and hands out no bytes before `Verified` has compared their SHA-1 with the
 * expected one. A mismatch throws, so nothing wrong reaches a caller that would store it.
 */
#include "content/vantor/RemoteGamedataReader.h"

#include "content/vantor/VantorJson.h"
#include "core/Format.h"

namespace VORN::Vantor {
namespace {

std::string Verified(std::string bytes, const std::string& expected, std::string_view what) {
    if (const std::string hash = Validated::CalculateSHA1(bytes); hash != expected)
        throw ValidationException(
            Format("Downloaded gamedata {0} had invalid hash, expected: {1} got: {2}", what, expected, hash));
    return bytes;
}
} // namespace

Task<std::string> RemoteGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    const std::string url = URL::ForGamedataManifest(_hostname, identifier.Game, identifier.Key);
    // The key is itself the SHA-1 of the manifest's bytes, so a symbolic key has to be resolved
    // before it comes here.
    co_return Verified(co_await _downloader->Download(url, ct), identifier.Key, "manifest");
}

Task<std::string> RemoteGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    // The address names the object by set and file; the hash serves only for the check.
    const std::string url = URL::ForGamedataObject(_hostname, identifier.Game, identifier.Set, identifier.File);
    co_return Verified(co_await _downloader->Download(url, ct), identifier.Hash, "object");
}

} // namespace VORN::Vantor
