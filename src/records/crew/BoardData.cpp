#include "records/crew/BoardData.h"

#include "core/EngineLog.h"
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

void LogAdded(const std::string& id, bool wasKnown) {
    EngineLog::Info((wasKnown ? " [Add new content] Added upgrade to board " : " [Add new content] Added new board ") +
                    id);
}

Shared<BoardVariationData> CreateVariation(const std::string& boardId, std::string_view variationId) {
    const auto variation = New<BoardVariationData>();
    variation->UnlockProduct = boardId + "_" + std::string(variationId);
    variation->ReferenceId = BoardUpgradeIdentifier::BuildString(boardId, variationId);
    return variation;
}

} // namespace

std::string HoverboardPower::ToString() const {
    return EnumName(PowerType);
}

Shared<BoardData> BoardData::CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& variationIds,
                                                   int priority) {
    const auto board = New<BoardData>();
    board->ID = id;
    board->Priority = priority;
    board->ShowDescriptionLabel = true;
    board->DefaultVariation = CreateVariation(id, DefaultSkinId);
    for (const std::string& variationId : variationIds) {
        BoardUpgradeData& upgrade = *board->Upgrades.emplace_back(New<BoardUpgradeData>());
        upgrade.ID = variationId;
        upgrade.Variation = CreateVariation(id, variationId);
    }
    return board;
}

const ISkinData* BoardData::GetSkinData(int index) const {
    if (index == 0)
        return this;
    return GetUpgrade(index - 1).get();
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(int index) const {
    return EntryAt(Upgrades, index);
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(std::string_view upgradeId) const {
    if (IsBlank(upgradeId))
        return nullptr;
    return FindFirst(Upgrades,
                     [&](const BoardUpgradeData& upgrade) { return EqualsIgnoreCase(upgrade.ID, upgradeId); });
}

std::vector<std::string> BoardData::GetAllUpgradeIds() const {
    std::vector<std::string> ids;
    std::ranges::transform(Upgrades, std::back_inserter(ids), &BoardUpgradeData::ID);
    return ids;
}

Shared<BoardVariationData> BoardData::GetVariationData(std::string_view variationId) const {
    if (IsDefaultSkin(variationId))
        return DefaultVariation;
    const auto upgrade = GetUpgrade(variationId);
    return upgrade ? upgrade->Variation : nullptr;
}

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& data) {
    for (const auto& board : data) {
        const auto [entry, isNew] = Boards.try_emplace(board->ID, board);
        if (!isNew)
            std::ranges::copy(std::vector(board->Upgrades), std::back_inserter(entry->second->Upgrades));
        if (isNew || !board->Upgrades.empty())
            LogAdded(board->ID, !isNew);
    }
}

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& data, BoardDataCollection& collection) {
    for (const auto& board : data)
        LogAdded(board->ID, std::exchange(collection.Boards[board->ID], board) != nullptr);
}

VORN_ENUM(HoverboardPowerType, None, SuperJump, StayLow, SuperSpeed, Speed, DoubleJump, SmoothDrift, ZapSideways,
          Vanity);

VORN_REFLECT(HoverboardPower) {
    FIELDS(PowerType, CustomPowerEffectId);
}

VORN_REFLECT(BoardVariationData) {
    FIELD(PowerType, SerializedAs("powerType"), EnumAsString());
    FIELD(UnlockProduct, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
    FIELD(ReferenceId, SerializedAs("referenceId"));
    FIELD(OverrideIcon, SerializedAs("overrideIcon"));
    FIELD(IconForegroundColor, SerializedAs("iconForeground"));
    FIELD(IconBackgroundColor, SerializedAs("iconBackground"));
    FIELD(Name, SerializedAs("name"));
    FIELD(CustomPowerEffectId, SerializedAs("customPowerEffect"));
}

VORN_REFLECT(BoardUpgradeData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(Variation, SerializedAs("variation"));
}

VORN_REFLECT(BoardData, SkinnableItemData) {
    FIELD(Upgrades, SerializedAs("upgrades"));
    FIELD(DefaultVariation, SerializedAs("defaultVariation"));
    FIELD(ShowDescriptionLabel, SerializedAs("showDescriptionLabel"));
}

VORN_REFLECT(DefaultBoardsData) {
    FIELD(StartingBoardIDs, SerializedAs("startingBoards"));
}

VORN_REFLECT(BoardDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultBoards, SerializedAs("defaultBoards"));
    FIELD(Boards, SerializedAs("boards"));
}

} // namespace VORN::Tarnox
