#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class SettingsButtonWidget;

/// The list of songs. A choice counts only once its track has loaded; the empty key is the city's own music.
class ChangeMusicSlice final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

private:
    VORN_REFLECTED;
    void Choose(const std::string& key);
    Routine AcceptAtEndOfFrame();
    void Accept();
    void Refuse();

    Ref<SettingsButtonWidget> _settingsTemplate;
    Ref<Transform> _settingsButtonRoot;

    std::vector<Ref<SettingsButtonWidget>> _buttons;
    std::string _currentMusic;
    std::string _startingMusic;
    AbstractAssetLoader<AudioClip> _musicLoader{this, true};
};

} // namespace VORN::Tarnox
