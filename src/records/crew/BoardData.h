#pragma once

#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

enum class HoverboardPowerType {
    None,
    SuperJump,
    StayLow,
    SuperSpeed,
    Speed,
    DoubleJump,
    SmoothDrift,
    ZapSideways,
    Vanity
};

/// One power that a board brings to a run.
struct HoverboardPower {
    std::string ToString() const;

    /// Picks the run's effect; one without an effect, or an unknown name (`None`), adds nothing.
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string CustomPowerEffectId; ///< Empty for the type's standard effect; an unknown id adds no effect.
};

/// The power, price and icon of a plain board or of one upgrade.
struct BoardVariationData {
    bool HasIconVisualOverride() const {
        return !OverrideIcon.empty() || !IconForegroundColor.empty() || !IconBackgroundColor.empty();
    }

    /// Its power in a run; an unknown name reads as `None`, no power.
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string UnlockProduct;       ///< The product id that buys it; empty for none.
    std::string ReferenceId;         ///< "board.upgrade".
    std::string OverrideIcon;        ///< An image asset id in place of the power's icon, or empty.
    std::string IconForegroundColor; ///< "#RRGGBB", or empty for the power's; a wrong text gives the default colour.
    std::string IconBackgroundColor; ///< "#RRGGBB", or empty for the power's; a wrong text gives the default colour.
    std::string Name;                ///< The text key of the power's name; empty for the power type's own.
    std::string CustomPowerEffectId; ///< Empty for the power type's standard effect; an unknown id adds no effect.
};

struct BoardUpgradeData : ISkinData {
    std::string_view SkinId() const override { return ID; }
    std::string_view SkinProductId() const override { return UnlockProduct(); }
    std::string_view UnlockProduct() const { return Variation ? std::string_view(Variation->UnlockProduct) : ""; }

    std::string ID; ///< Required; unique within the board, in any letter case. "default" is the plain board's.
    Shared<BoardVariationData> Variation; ///< Null gives an upgrade without power or product.
};

/// A board's skins are the board itself, then its upgrades.
struct BoardData : SkinnableItemData, ISkinData {
    /// For the developer's content injector.
    static Shared<BoardData> CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& variationIds,
                                                   int priority);

    RewardType ItemType() const override { return RewardType::Hoverboard; }
    int SkinCount() const override { return GetUpgradeCount() + 1; }
    const ISkinData* GetSkinData(int index) const override;
    std::string_view SkinId() const override { return DefaultSkinId; }
    std::string_view SkinProductId() const override { return UnlockProduct(); }
    std::string_view UnlockProduct() const {
        return DefaultVariation ? std::string_view(DefaultVariation->UnlockProduct) : "";
    }

    Shared<BoardUpgradeData> GetUpgrade(int index) const;
    /// In any letter case.
    Shared<BoardUpgradeData> GetUpgrade(std::string_view upgradeId) const;
    std::vector<std::string> GetAllUpgradeIds() const;
    int GetUpgradeCount() const { return static_cast<int>(Upgrades.size()); }
    /// Of the plain board for an empty id or "default"; null for an unknown upgrade.
    Shared<BoardVariationData> GetVariationData(std::string_view variationId) const;

    std::vector<Shared<BoardUpgradeData>> Upgrades; ///< In the order shown.
    Shared<BoardVariationData> DefaultVariation;    ///< The plain board's; null gives it no power or product.
    bool ShowDescriptionLabel = false;              ///< Whether its details show its description.
};

struct DefaultBoardsData {
    std::vector<std::string>
        StartingBoardIDs; ///< "board" or "board.upgrade". The first is selected whole, so it must be a plain board.
};

/// The game-data section "boards". Board ids are matched exactly.
struct BoardDataCollection {
    bool BoardExists(std::string_view boardId) const { return GetBoard(boardId) != nullptr; }
    Shared<BoardData> GetBoard(std::string_view boardId) const {
        return boardId.empty() ? nullptr : Boards.ValueOr(boardId);
    }

    /// For the content injector: the first adds the upgrades of a known board to it, the second replaces it.
    void AddBoardsData(const std::vector<Shared<BoardData>>& data);
    static void AddBoardsData(const std::vector<Shared<BoardData>>& data, BoardDataCollection& collection);

    Shared<DefaultBoardsData> DefaultBoards = New<DefaultBoardsData>(); ///< What a new profile starts with.
    OrderedMap<std::string, Shared<BoardData>> Boards;                  ///< By board id.
};

} // namespace VORN::Tarnox
