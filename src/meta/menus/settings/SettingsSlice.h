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

} // namespace VORN::Tarnox
