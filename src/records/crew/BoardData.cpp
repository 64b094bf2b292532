/*
 * Builds boards from bare ids and looks up their skins. Skins are numbered with the plain board
 * first and the upgrades after it, while upgrades have their own numbering from 0. Lookups by id
 * go through GetUpgrade, except that the default id leads to the board's own variation.
 */
#include "records/crew/BoardData.h"

#include "core/Lists.h"
#include "core/Text.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

struct ProductData;
namespace {

// Board "wave" with variation "gold" gets the product "wave_gold"; the reference id is left to
// BuildString, so that its format is kept in one place.
Shared<BoardVariationData> CreateVariation(const std::string& boardId, std::string_view variationId) {
    const auto variation = New<BoardVariationData>();
    variation->UnlockProduct = boardId + "_" + std::string(variationId);
    variation->ReferenceId = BoardUpgradeIdentifier::BuildString(boardId, variationId);
    return variation;
}
} // namespace

Shared<BoardData> BoardData::CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& variationIds,
                                                   int priority) {
    const auto board = New<BoardData>();
    board->ID = id;
    board->Priority = priority;
    board->ShowDescriptionLabel = true;
    board->DefaultVariation = CreateVariation(id, DefaultSkinId);
    for (const std::string& variationId : variationIds) {
        // The reference is to the record, not to the list's slot, so it stays valid when the list
        // grows.
        BoardUpgradeData& upgrade = *board->Upgrades.emplace_back(New<BoardUpgradeData>());
        upgrade.ID = variationId;
        upgrade.Variation = CreateVariation(id, variationId);
    }
    return board;
}

const ISkinData* BoardData::GetSkinData(int index) const {
    if (index == 0)
        return this;
    // Skin 2 is upgrade 1. The bare pointer outlives the temporary Shared because Upgrades holds
    // the record too, so it is good only while the upgrade stays listed.
    return GetUpgrade(index - 1).get();
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(int index) const {
    return EntryAt(Upgrades, index);
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(std::string_view upgradeId) const {
    // Without this, a blank id could match an upgrade whose own ID is blank.
    if (IsBlank(upgradeId))
        return nullptr;
    return FindFirst(Upgrades,
                     [&](const BoardUpgradeData& upgrade) { return EqualsIgnoreCase(upgrade.ID, upgradeId); });
}

std::vector<std::string> BoardData::GetAllUpgradeIds() const {
    std::vector<std::string> ids;
    // Reads through each entry, so the list must hold no null here.
    std::ranges::transform(Upgrades, std::back_inserter(ids), &BoardUpgradeData::ID);
    return ids;
}

Shared<BoardVariationData> BoardData::GetVariationData(std::string_view variationId) const {
    // Tested before the upgrades, so an upgrade that uses the default id is never found this way.
    if (IsDefaultSkin(variationId))
        return DefaultVariation;
    const auto upgrade = GetUpgrade(variationId);
    return upgrade ? upgrade->Variation : nullptr;
}

VORN_REFLECT(BoardData, SkinnableItemData) {
    FIELD(Upgrades, SerializedAs("upgrades"));
    FIELD(DefaultVariation, SerializedAs("defaultVariation"));
    FIELD(ShowDescriptionLabel, SerializedAs("showDescriptionLabel"));
}

} // namespace VORN::Tarnox
