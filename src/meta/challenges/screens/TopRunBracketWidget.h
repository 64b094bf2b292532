/*
 * Declares the section component that a bracket's player rows are placed in. SetData fills the
 * section itself, while the accessors hand out the row template and the parent transform, so that
 * the owner of the list can create rows inside it.
 */
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/TopRunBracketInfoButtonController.h"
#include "meta/challenges/screens/TopRunScoreWidget.h"
#include "meta/social/widgets/ScoreWidget.h"
#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class TopRunBracketWidget;
class TopRunScoreWidget;

/// One bracket's section of the list: its name, its info button, and the rows of its players.
class TopRunBracketWidget : public Component {
public:
    void SetData(const std::string& bracketId, const TopRunGroup& activeTopRun, Ref<Transform> tooltipContainer);
    std::string GetLocalizedName() const;

    // Both accessors return references to this widget's own members, which must not be used after
    // the section is gone.
    const Ref<TopRunScoreWidget>& PlayerScoreTemplate() const { return _playerScoreTemplate; }
    const Ref<Transform>& PlayerScoreRoot() const { return _playerScoreRoot; }

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _bracketNameLabel;
    Ref<TopRunScoreWidget> _playerScoreTemplate;
    Ref<Transform> _playerScoreRoot;
    Ref<TopRunBracketInfoButtonController> _infoButtonController;
    // A localization key, not the translated name. The name label's callback reads it.
    std::string _bracketNameKey;
};

} // namespace VORN::Tarnox
