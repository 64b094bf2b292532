/*
 * Shows a text when one of four power channels is raised. Enabling hides any old text and
 * subscribes to the channels, each listener bound to its text key; a raise looks the key up and
 * hands the text to the fading widget; disabling unsubscribes.
 */
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/FadingText.h"

namespace VORN::Tarnox {

/// Says for a moment what a mystery pickup gave.
class MysteryPowerupTextWidget final : public Component {
public:
    static constexpr const char* DoubleJumpKey = "ui.mysteryPowerup.doubleJump";
    static constexpr const char* ScoreMultiplierKey = "ui.mysteryPowerup.plusMultiplier";
    static constexpr const char* DoubleCoinsKey = "ui.mysteryPowerup.doubleCoins";
    static constexpr const char* RandomBoardKey = "ui.mysteryPowerup.randomBoard";

private:
    static std::array<std::pair<Ref<EventChannel>, const char*>, 4> Texts() {
        // Both the provider and the library must exist by the time the widget is enabled, as
        // neither is checked.
        const LegacyEventLibrary& channels = *SystemProvider::Instance()->GetSystem<LegacyEventLibrary>();
        return {{{channels.DoubleJumpEnabled, DoubleJumpKey},
                 {channels.PlusTenScoreMultiplierEnabled, ScoreMultiplierKey},
                 {channels.DoubleCoinsEnabled, DoubleCoinsKey},
                 {channels.RandomBoardEnabled, RandomBoardKey}}};
    }

    void OnEnable() override {
        _fadingText->HideText();
        // The keys are static strings, so the captured pointer outlives this temporary array.
        for (const auto& [channel, key] : Texts())
            _channels.emplace_back(channel)->AddListener(this, [this, textKey = key] { ShowText(textKey); });
    }

    void OnDisable() override {
        // Works from the stored list rather than asking the library again, and empties it so that
        // the next enable does not add to old entries.
        for (const Ref<EventChannel>& channel : std::exchange(_channels, {}))
            channel->RemoveListeners(this);
    }

    void ShowText(const char* textKey) {
        _fadingText->ShowText(AppManagers::Localization().GetString(textKey), _fadeWait, _fadeTime);
    }

    VORN_REFLECTED;
    float _fadeTime = 0.3f;
    float _fadeWait = 1;
    Ref<FadingText> _fadingText;
    std::vector<Ref<EventChannel>> _channels; ///< Those that are listened to.
};

VORN_REFLECT(MysteryPowerupTextWidget, Component) {
    FIELDS(_fadeTime, _fadeWait, _fadingText);
}

} // namespace VORN::Tarnox
