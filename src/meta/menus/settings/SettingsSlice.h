#pragma once

#include "core/Task.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CloudSaveFlow;
class RichTextLocalized;
class ToggleButton;

/// The settings screen. It keeps no state: every value is the profile's. A toggle is on while its setting is off.
class SettingsSlice final : public Slice {
public:
    void PrepareShow() override;

    void RefreshCloudSaveState();
    void RefreshSelectedMusic();
    void SetGamedataInfo();

    void ToggleMusic();
    void ToggleSoundEffects();
    void ToggleTopRunFriends();
    /// Switching them on needs the system's permission.
    Task<> ToggleReminders();

    void OpenMyDataPopup();
    void HandleOnChangeLanguage();
    void VisitSupportWebpage();
    void VisitPrivacyWebpage();
    void VisitTermsOfServiceWebpage();
    void HandleWithdrawConsentButton();
    void HandleImproveAdExperienceButton();
    void CollectAndCopyUserData();

private:
    VORN_REFLECTED;
    void RefreshSwitches();

    Ref<RichTextLocalized> _selectedMusic;
    Ref<ToggleButton> _musicButton;
    Ref<ToggleButton> _soundEffectsButton;
    Ref<ToggleButton> _topRunFriendsButton;
    Ref<ToggleButton> _remindersButton;
    Ref<RichTextLocalized> _musicStatusText;
    Ref<RichTextLocalized> _soundEffectsStatusText;
    Ref<RichTextLocalized> _topRunFriendsStatusText;
    Ref<RichTextLocalized> _remindersStatusText;
    Ref<SceneObject> _remindersDivider;
    Ref<SceneObject> _remindersScrollViewItem;
    Ref<RichTextLocalized> _currentLanguageText;
    Ref<RichTextLocalized> _currentCountryText;
    Ref<CloudSaveFlow> _onlineSave;
    Ref<TextLabel> _gamedataInfoText; ///< May be unset.
    Ref<RectTransform> _settingsTransform;
    float _inRunHeight = 1400;
    Ref<TextLabel> _spaceLabel;
};

/// A row of the lists that pick a language, a song or a country.
class SettingsButtonWidget : public Component {
public:
    void InitializeButton(std::string_view buttonText, std::string buttonData);
    void SetSelected(bool selected);
    void HandleClick() { OnClicked.Raise(Data); }

    std::string Data;
    Event<std::string> OnClicked; ///< With the data.

private:
    VORN_REFLECTED;
    Ref<TextLabel> _buttonText;
    Ref<Image> _checkBox;
};

/// Hides its object when that is made during a run.
class DisableSettingItemDuringRun final : public Component {
    void OnCreate() override;
};

/// On the way in to "My data": hides it during a run, and where the game data does not offer it.
class DataProtectionUIVisibility final : public Component {
    void OnCreate() override;
};

} // namespace VORN::Tarnox
