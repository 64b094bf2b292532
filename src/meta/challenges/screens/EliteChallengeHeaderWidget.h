#pragma once

#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

class EventChannelUserWarning;
class LayoutElement;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollListSnapping;
class VORNButton;
struct EliteRewardTierData;

/// The head of a challenge's elite section: the score that opens it while it is closed, the join button once it is
/// open, and the joined look; each with an online and an offline look. Lives with the tier list; main thread only.
class EliteChallengeHeaderWidget : public Component {
public:
    static constexpr std::string_view ConnectionErrorKey = "ui.dropdown.connectionError";
    static constexpr std::string_view CheckSettingsKey = "ui.dropdown.checkSettings";

    /// `onEntered` runs once the player has joined through this header.
    void Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered);
    void OnNetworkChanged(bool hasNetwork);
    /// The join button: offline it warns, joined it does nothing.
    void OnEnteredClicked();
    std::string GetIneligibleText() const;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> _ineligibleGroup;
    Ref<SceneObject> _eligibleGroup;
    Ref<SceneObject> _joinedGroup;
    Ref<SceneObject> _eligibleHasNetwork;
    Ref<SceneObject> _eligibleNoNetwork;
    Ref<SceneObject> _joinedHasNetwork;
    Ref<SceneObject> _joinedNoNetwork;
    Ref<EventChannelUserWarning> _userWarningEvent;
    Ref<VORNButton> _enterButton;
    Ref<RichTextLocalized> _ineligibleText;
    std::function<void()> _enterCallback;
    Shared<ChallengeInstanceData> _challenge;
};

} // namespace VORN::Tarnox
