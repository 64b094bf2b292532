#pragma once

#include "core/OrderedMap.h"
#include "runner/powers/revive/RunReviveScreen.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

/// The offer with at most one bonus, which comes with the ad.
class RunReviveSingleAwardScreen final : public RunReviveScreen {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;
    void SetupBonusInformation() override;
    void OnBonusAnimationPlay() override;
    bool ShouldRaiseAdEvents() const override { return true; }
    void OnAdWatchedSuccess() override { BeginRevive(); }
    ReviveChoiceType GetBonusAdType() const override { return ReviveChoiceType::Ad_With_Bonus; }
    void NotifyAnalytics(const ReviveChoiceInfo& info) override;
    void OnUserClickOutside() override { Dismiss(); }

    Ref<SceneObject> _bonusRoot;
    Ref<Image> _bonusIcon;
    Ref<RichTextLocalized> _bonusName;
    OrderedMap<std::string, Shared<Sprite>> _bonusIcons; ///< By reward id.
};

} // namespace VORN::Tarnox
