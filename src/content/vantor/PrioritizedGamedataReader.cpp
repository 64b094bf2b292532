/*
 * Both reads go through `ReadFirst`, which gets the readers in their order, the member to call on
 * them and a name for the kind of document.
 */
#include "content/vantor/PrioritizedGamedataReader.h"

#include "content/vantor/Documents.h"

namespace VORN::Vantor {

Task<std::string> PrioritizedGamedataReader::ReadManifest(GamedataIdentifier identifier, CancellationToken ct) {
    return ReadFirst(_readers, &IGamedataReader::ReadManifest, std::move(identifier), ct, "gamedata manifest");
}

Task<std::string> PrioritizedGamedataReader::ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) {
    return ReadFirst(_readers, &IGamedataReader::ReadObject, std::move(identifier), ct, "gamedata object");
}

} // namespace VORN::Vantor
