#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/MediationSdk.h"

#include <cmath>

namespace VORN::Ads {

/// What the desktop shows where a phone shows an ad: a countdown and a close button, over everything else.
class PlaceholderAdScreen : public Component {
public:
    static void Present(Platform::PlaceholderAd ad) {
        const auto screen = Instantiate(Assets::Load<PlaceholderAdScreen>("ad_placeholder"));
        KeepAcrossScenes(screen->Owner());
        screen->_rewardHint->SetActive(ad.IsRewarded);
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
        if (_elapsed >= _duration)
            return;
        _elapsed += Time::UnscaledDeltaTime();
        ShowCountdown();
        if (_elapsed < _duration)
            return;
        _whileCounting->SetActive(false);
        _whenDone->SetActive(true);
        _ad.OnWatched();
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

    Platform::PlaceholderAd _ad;
    float _elapsed = 0;
};

[[maybe_unused]] static const bool isPresenter = (Platform::PlaceholderAd::Present = &PlaceholderAdScreen::Present);

VORN_REFLECT(PlaceholderAdScreen, Component) {
    FIELDS(_duration, _countdown, _progress, _rewardHint, _whileCounting, _whenDone);
    METHOD(Close);
}

} // namespace VORN::Ads
