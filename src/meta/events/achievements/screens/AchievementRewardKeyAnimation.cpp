/*
 * Each frame computes the height anew from a sine of the clock, while the turn is added to the
 * rotation the key already has.
 */
#include "meta/events/achievements/screens/AchievementRewardKeyAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The resting place is taken once; later frames overwrite the local position, so it could not be
// read back from the transform.
void AchievementRewardKeyAnimation::OnCreate() {
    _initialPosition = GetTransform().LocalPosition();
}

void AchievementRewardKeyAnimation::Update() {
    Transform& transform = GetTransform();
    // The offset is added before the multiplication, so it shifts the phase: keys with different
    // offsets bob out of step. With an amplitude and speed of 0.1, the height stays within 0.1
    // either way and one cycle takes about 63 seconds.
    const float bounce = std::sin((static_cast<float>(Time::RealTime()) + _timeOffset) * _yBounceSpeed) * _yBounceAmp;
    // Measured from the resting place, so the bounce cannot drift.
    transform.SetLocalPosition(_initialPosition + Vec3(0, bounce, 0));
    transform.SetLocalRotation(AngleAxis(Time::UnscaledDeltaTime() * _yRotateSpeed, Axis::Up) *
                               transform.LocalRotation());
}

VORN_REFLECT(AchievementRewardKeyAnimation, Component) {
    FIELDS(_yRotateSpeed, _yBounceAmp, _yBounceSpeed, _timeOffset);
}

} // namespace VORN::Tarnox
