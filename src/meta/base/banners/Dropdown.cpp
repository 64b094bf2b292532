/*
 * Places a banner, plays its clip and hides it again. Show picks head or foot by the current view,
 * and the clip's end leads to Hide, which calls the function given to Configure. That function
 * must be set before the first Show, and callers ask ShouldShow themselves, since Show does not.
 */
#include "meta/base/banners/Dropdown.h"

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/banners/GenericDropdown.h"
#include "meta/base/banners/UserWarningDropdown.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

namespace {

ViewConfigId CurrentView() {
    const NavigationManager& navigation = UIManager::Navigation();
    return ViewConfigId{navigation.HasCurrentView() ? navigation.CurrentViewId() : std::string()};
}
} // namespace

void Dropdown::OnCreate() {
    const RectTransform& rect = Owner().GetRectTransform();
    // Place overwrites these values on the rect, so the authored ones are kept for a return to the
    // head.
    _headAnchorMin = rect.AnchorMin(), _headAnchorMax = rect.AnchorMax(), _headPosition = rect.AnchoredPosition();
    // Show sets `_active` before it activates the object; if that activation runs OnCreate, the
    // check keeps the banner from being hidden again.
    if (!_active)
        Owner().SetActive(false);
}

void Dropdown::Show() {
    _active = true;
    Owner().SetActive(true);
    const bool foot = std::ranges::count(FootViews, CurrentView()) > 0;
    Place(foot);
    _animation->Play(foot ? DropDownFootAnim : DropDownAnim, {this, &Dropdown::Hide});
}

void Dropdown::Place(bool foot) {
    RectTransform& rect = Owner().GetRectTransform();
    if (foot) {
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetAnchoredPosition(_footPosition);
    } else {
        rect.SetAnchors(_headAnchorMin, _headAnchorMax);
        rect.SetAnchoredPosition(_headPosition);
    }
}

void Dropdown::Withdraw() {
    _animation->Stop();
    Hide();
}

void Dropdown::Hide() {
    _active = false;
    Owner().SetActive(false);
    // Called last, when the banner is already inactive.
    _onHideFunction();
}

bool Dropdown::ShouldShow() const {
    const ViewConfigId view = CurrentView();
    // A filled ExclusiveShow decides alone; Exclusions then have no say.
    if (!ExclusiveShow.empty())
        return std::ranges::count(ExclusiveShow, view) > 0;
    return std::ranges::count(Exclusions, view) == 0;
}

VORN_ENUM(DropdownType, WordHuntProgressDropdown, WordHuntCompleteRewardDropdown, MissionCompleteDropdown,
          MissionSetCompleteDropdown, CurrencyDropdown, UserWarningDropdown, AchievementCompleteDropdown,
          SeasonHuntRewardDropdown, GenericDropdown, ChallengeDropdown);
VORN_ENUM(Dropdown::SoundType, Normal, Special);
VORN_REFLECT(Dropdown, Component) {
    FIELDS(Sound, DropDownType, Exclusions, ExclusiveShow, FootViews, _animation, _footPosition);
}

} // namespace VORN::Tarnox
