#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {
class GenericDropdown;
class UserWarningDropdown;

class ImageLoader;
class UIAnimation;

/// The slot of a banner in the panel.
enum class DropdownType {
    WordHuntProgressDropdown,
    WordHuntCompleteRewardDropdown,
    MissionCompleteDropdown,
    MissionSetCompleteDropdown,
    CurrencyDropdown,
    UserWarningDropdown,
    AchievementCompleteDropdown,
    SeasonHuntRewardDropdown,
    GenericDropdown,
    ChallengeDropdown = 10,
    MaxDropDownTypes = 12,
};

/// Base of the banners: short notices that one clip brings onto the screen and takes away again. The panel keeps one of
/// each kind, and fills it anew for every request.
class Dropdown : public Component {
public:
    enum class SoundType { Normal, Special };
    static constexpr const char* DropDownAnim = "DropDown_Anim_01";
    /// The clip that brings it up from the foot of the screen and takes it down again.
    static constexpr const char* DropDownFootAnim = "DropDown_Anim_Foot";

    void Configure(Delegate<> onHide) { _onHideFunction = std::move(onHide); }
    virtual void Show();
    /// Goes at once, its clip cut short, and tells the panel as at the clip's end.
    void Withdraw();
    /// Whether it may appear on the current view.
    bool ShouldShow() const;

    SoundType Sound = SoundType::Normal;
    DropdownType DropDownType = DropdownType::GenericDropdown;
    std::vector<ViewConfigId> Exclusions;
    std::vector<ViewConfigId> ExclusiveShow; ///< When there are any, the only views that it appears on.
    /// Views whose counters fill the top of the screen, such as a run's score and coins: there it shows at the foot.
    std::vector<ViewConfigId> FootViews;

protected:
    void OnCreate() override;

private:
    VORN_REFLECTED;
    void Hide();
    /// Rests at the head of the screen, as authored, or at its foot.
    void Place(bool foot);

    Ref<UIAnimation> _animation;
    /// Where it rests on `FootViews`: reference units up from the middle of the safe area's foot; by default just
    /// above a run's power-up timers and below the runner's feet. A value that puts it off the screen hides it there.
    Vec2 _footPosition{0, 280};
    Vec2 _headAnchorMin{0.5f, 1}, _headAnchorMax{0.5f, 1}, _headPosition{};
    Delegate<> _onHideFunction;
    bool _active = false;
};

} // namespace VORN::Tarnox
