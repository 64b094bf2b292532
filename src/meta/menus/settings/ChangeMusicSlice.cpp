/*
 * Lists the active songs and stores a chosen one once its track has loaded. Choose records the
 * wish in _currentMusic and starts the load; Accept then stores it and moves the tick, while
 * Refuse puts the stored song back. The thinking overlay goes up in Choose and comes down in
 * either of the two, so every path out of Choose after that point has to end in one of them.
 */
#include "meta/menus/settings/ChangeMusicSlice.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/profile/SettingsModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/SelectedMusicChangedDataEvent.h"
#include "ui/ThinkingOverlay.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

// A setting that was never made and a stored empty id both read as the empty key, so the rest of
// the slice needs no separate case for them.
std::string StoredMusic() {
    return AppManagers::Profiles().Current->Settings->SelectedMusic.value_or("");
}

} // namespace

void ChangeMusicSlice::PrepareShow() {
    Slice::PrepareShow();
    _musicLoader.OnRequestSuccess.Add(this, &ChangeMusicSlice::Accept);
    _musicLoader.OnRequestError.Add(this, &ChangeMusicSlice::Refuse);
    _currentMusic = _startingMusic = StoredMusic();
    for (const MusicEntry& entry : GameDataManager::Instance().General()->AvailableMusic) {
        if (!entry.Active)
            continue;
        const Ref<SettingsButtonWidget> button = Instantiate(_settingsTemplate, _settingsButtonRoot.Get());
        button->SetName("Song_" + entry.Key);
        button->InitializeButton(AppManagers::Localization().GetString(entry.Name), entry.Key);
        button->SetSelected(entry.Key == _currentMusic);
        button->OnClicked.Add(this, &ChangeMusicSlice::Choose);
        _buttons.push_back(button);
    }
}

void ChangeMusicSlice::PrepareHide() {
    Slice::PrepareHide();
    // Compares the song at opening with the one stored now, so trying others and coming back logs
    // nothing: A, then B, then A is no change.
    if (const std::string music = StoredMusic(); music != _startingMusic)
        AppManagers::Analytics().LogEvent(SelectedMusicChangedDataEvent().Configure(music));
}

void ChangeMusicSlice::Choose(const std::string& key) {
    // The wish is swapped in and the old one compared in one step. With A stored, a tap on B sets
    // _currentMusic to B while the tick stays on A; a second tap on B stops here and does not load
    // again.
    if (std::exchange(_currentMusic, key) == key)
        return;
    ThinkingOverlay::Show();
    _musicLoader.ClearRequest();
    // The empty key has no track to request, so it is accepted without the loader, at the end of
    // the frame.
    if (key.empty())
        StartRoutine(AcceptAtEndOfFrame());
    else
        _musicLoader.Request(key);
}

Routine ChangeMusicSlice::AcceptAtEndOfFrame() {
    co_await EndOfFrame{};
    Accept();
}

void ChangeMusicSlice::Accept() {
    ThinkingOverlay::Hide();
    // The city's own music, once chosen, is a choice too: it is stored as an empty id.
    AppManagers::Profiles().Current->Settings->SetSelectedMusic(_currentMusic);
    for (const Ref<SettingsButtonWidget>& button : _buttons)
        button->SetSelected(button->Data == _currentMusic);
}

void ChangeMusicSlice::Refuse() {
    ThinkingOverlay::Hide();
    // Without this the failed song would still count as current, and Choose would ignore another
    // tap on it.
    _currentMusic = StoredMusic();
    _eventLibrary->UserWarning->Raise({.Header = LocalizationHelper::GetUIDropdownText("connectionError"),
                                       .Description = LocalizationHelper::GetUIDropdownText("checkSettings")});
}

VORN_REFLECT(ChangeMusicSlice, Slice) {
    FIELDS(_settingsTemplate, _settingsButtonRoot);
}

} // namespace VORN::Tarnox
