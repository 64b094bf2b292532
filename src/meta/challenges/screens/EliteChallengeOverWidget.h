#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"
#include "meta/challenges/screens/EliteChallengeTierClaimWidget.h"

namespace VORN::Tarnox {

class ChallengeHeaderScoreWidget;
class ScrollListSnapping;
class VORNButton;

/// The panel of an ended challenge that the player joined the elite part of: the final score, the elite tiers with
/// the one won in gold, and the buttons that all lead to one claim of everything. Rebuilt on every initialization.
class EliteChallengeOverWidget : public Component {
public:
    void Initialize(Shared<ChallengeInstanceData> instanceData, std::function<void()> handleClaimAllPressed,
                    Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    void Clean();
    std::string GetMainBodyText() const;
    std::string GetBodyTextRelatedToTierScore(int tierIndex) const;
    /// Each runs the claim of everything, whatever the tier.
    void OnNewClicked();
    void OnClaimEliteTier(int index);

    const std::vector<Ref<EliteChallengeTierClaimWidget>>& ClaimWidgets() const { return _claimEliteTierWidgets; }
    const Ref<ChallengeHeaderScoreWidget>& Score() const { return _score; }

private:
    VORN_REFLECTED;

    Ref<SceneObject> _groupClaimElite;
    Ref<SceneObject> _groupStartNew;
    Ref<SceneObject> _groupClaimOld;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetBlue_Template;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetGold_Template;
    std::vector<Ref<EliteChallengeTierClaimWidget>> _claimEliteTierWidgets;
    Ref<VORNButton> _startNewButton;
    Ref<VORNButton> _claimOldButton;
    Ref<RichTextLocalized> _mainBodyText;
    Ref<ChallengeHeaderScoreWidget> _score; ///< The player's final score, with what it counts and the info button.
    Ref<Transform> _scrollViewContent;
    Ref<ScrollListSnapping> _scrollSnapping;
    std::function<void()> _handleClaimAllPressed;
    bool _hasUnclaimedNormalChallenges = false;
    bool _hasUnclaimedEliteChallenges = false;
    Shared<ChallengeInstanceData> _instanceData;
};

} // namespace VORN::Tarnox
