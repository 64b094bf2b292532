/*
 * Publishes the loaded boxes so that other records can find them by id.
 */
#include "records/economy/LootBoxDataCollection.h"

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

void LootBoxDataCollection::RegisterReferences() {
    // The callback holds a share of the collection and returns the live map by reference, so later
    // changes to it are seen. The collection must already be owned by a shared pointer, or
    // shared_from_this throws.
    TypedKeyReferences::CreateEntry<LootBoxData>().Register(
        [self = shared_from_this()]() -> auto& { return self->LootBoxes; });
}

VORN_REFLECT(LootBoxDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(LootBoxes, SerializedAs("lootboxes"));
}

} // namespace VORN::Tarnox
