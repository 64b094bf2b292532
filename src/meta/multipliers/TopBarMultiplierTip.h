/*
 * Declares the tooltip that splits the player's multiplier into a mission text and four entries,
 * for permanent, crew, character and board. The widgets are reflected fields, and `OnInitialize`
 * uses them without null checks, so each has to be assigned beforehand.
 */
#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/MultiplierTooltipEntry.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// Breaks the top bar's multiplier down by its sources.
class TopBarMultiplierTip final : public SimpleTooltip<TooltipData> {
    VORN_REFLECTED;
    static constexpr const char* HeaderTextId = "ui.crewBonus.tooltip_level";

    void OnInitialize(const Shared<Tarnox::TooltipData>&) override;

    // Tints the level, such as "5/30", and not the header before it.
    Color _missionTargetColor{0, 0, 1, 1};
    Ref<TextLabel> _missionMultiplierText;
    Ref<MultiplierTooltipEntry> _permanentMultiplierEntry;
    Ref<MultiplierTooltipEntry> _crewMultiplierEntry;
    Ref<MultiplierTooltipEntry> _characterMultiplierEntry;
    Ref<MultiplierTooltipEntry> _boardMultiplierEntry;
};

} // namespace VORN::Tarnox
