/*
 * Finds the bonus entry for a character or a board by scanning the matching list. Both lookups
 * share one template, which differs only in the identifier type that parses CrewId.
 */
#include "records/events/CrewBonusData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {
namespace {

template <class Identifier>
const CrewBonusEntryData* FirstFor(const std::vector<CrewBonusEntryData>& crew, const Identifier& id) {
    // Each CrewId is parsed on each search and compared as an identifier, not as text.
    const auto entry = std::ranges::find_if(
        crew, [&](const CrewBonusEntryData& member) { return Identifier::FromID(member.CrewId) == id; });
    // Points into the list itself, so it is valid only until that vector changes.
    return entry == crew.end() ? nullptr : &*entry;
}
} // namespace

const CrewBonusEntryData* CrewBonusData::BonusEntryForCharacter(const CharacterOutfitIdentifier& id) const {
    return FirstFor(CharacterCrew, id);
}

const CrewBonusEntryData* CrewBonusData::BonusEntryForBoard(const BoardUpgradeIdentifier& id) const {
    return FirstFor(BoardCrew, id);
}

VORN_REFLECT(CrewBonusData) {
    FIELD(CharacterCrew, SerializedAs("characterCrew"));
    FIELD(BoardCrew, SerializedAs("boardCrew"));
}

} // namespace VORN::Tarnox
