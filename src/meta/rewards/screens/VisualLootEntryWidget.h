#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/LootTableVisualization.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UIItemVisualsSystem;

/// One line of a box's contents: what, how many, and the chance in percent.
class VisualLootEntryWidget final : public Component {
public:
    static constexpr const char* LootboxTokenGenericTitleKey = "ui.openLootbox.tokens";
    static constexpr const char* LootboxTrophyGenericTitleKey = "ui.openLootbox.trophies";
    static constexpr const char* LootboxSeasonTokenGenericTitleKey = "ui.seasonHunt.seasonTokens";

    void Populate(const LootTableVisualEntry& entry);
    void SetImage(const LootTableVisualEntry& entry);

    /// "12.5%", "3%", "0.33%": at most two decimals, whatever the language.
    static std::string FormatChance(float chance);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _nameText;
    Ref<RichTextLocalized> _amountText;
    Ref<RichTextLocalized> _chanceText;
    Ref<Image> _entryImage;
    Ref<UIItemVisualsSystem> _uIItemVisualsSystem;
};

} // namespace VORN::Tarnox
