#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
struct ChallengeMetaPlayer;

/// The small bubble with a player's name and score that a tap on a marker beside the tiers opens; a second tap on
/// the same marker closes it. One serves every marker of its list. Main thread only.
class PlayerIndicatorTooltip : public Component {
public:
    /// Shows `player` at `root`, or closes the bubble when it remembers that player.
    void ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<Transform>& root);
    /// Keeps the player remembered, so that the next toggle for it only forgets it.
    void Hide();

    const Shared<ChallengeMetaPlayer>& Player() const { return _player; }

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _nameText;
    Ref<TextLabel> _scoreText;
    Shared<ChallengeMetaPlayer> _player;
};

} // namespace VORN::Tarnox
