#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/KeyboardControl.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/Input.h"
#include "platform/MediationSdk.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VORN::Ads {

/// What the desktop shows where a phone shows an ad: a countdown and a close button, over everything else.
class PlaceholderAdScreen : public Component {
public:
    static void Present(Platform::PlaceholderAd ad) {
        const auto screen = Instantiate(Assets::Load<PlaceholderAdScreen>("ad_placeholder"));
        KeepAcrossScenes(screen->Owner());
        screen->_rewardHint->SetActive(ad.IsRewarded);
        // Closing a video before its end gives up its reward: no reflex Enter or Space may do that, only Escape or a
        // press that the player aimed at the close button.
        screen->SetCloseForfeits(ad.IsRewarded);
        screen->_ad = std::move(ad);
        screen->ShowCountdown();
    }

    void Close() {
        Owner().SetActive(false);
        Destroy(&Owner());
        std::exchange(_ad, {}).OnClosed();
    }

private:
    VORN_REFLECTED;

    void Update() override {
        // Escape closes where the close button may; the ad goes a frame later, so that the screen under it does not
        // take the same press for its own back.
        if (_closeByBack)
            return Close();
        _closeByBack = Input::BackPressed() && CanClose();
        if (_elapsed >= _duration)
            return;
        _elapsed += Time::UnscaledDeltaTime();
        ShowCountdown();
        if (_elapsed < _duration)
            return;
        _whileCounting->SetActive(false);
        _whenDone->SetActive(true);
        SetCloseForfeits(false);
        _ad.OnWatched();
    }

    void SetCloseForfeits(bool forfeits) {
        if (KeyboardControl* keys = _closeButton ? _closeButton->GetComponent<KeyboardControl>().Get() : nullptr)
            keys->Forfeits = forfeits;
    }

    bool CanClose() const {
        return std::ranges::any_of(std::array{_closeButton, _finishButton}, [](const Ref<SceneObject>& button) {
            return button && button->ActiveInHierarchy();
        });
    }

    void ShowCountdown() {
        _progress->SetFillAmount(_elapsed / _duration);
        _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_duration - _elapsed))));
    }

    float _duration = 5;
    Ref<TextLabel> _countdown;
    Ref<Image> _progress;
    Ref<SceneObject> _rewardHint;
    Ref<SceneObject> _whileCounting;
    Ref<SceneObject> _whenDone;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _finishButton;

    Platform::PlaceholderAd _ad;
    float _elapsed = 0;
    bool _closeByBack = false;
};

[[maybe_unused]] static const bool isPresenter = (Platform::PlaceholderAd::Present = &PlaceholderAdScreen::Present);

VORN_REFLECT(PlaceholderAdScreen, Component) {
    FIELDS(_duration, _countdown, _progress, _rewardHint, _whileCounting, _whenDone, _closeButton, _finishButton);
    METHOD(Close);
}

} // namespace VORN::Ads
