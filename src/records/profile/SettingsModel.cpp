/*
 * Applies the player's settings and tells listeners about them. A saved setting is written first,
 * then its own event is raised if it has one, and `NotifyChanges` comes last to mark the model
 * dirty. The temporary mute raises only the sound event, so it never causes a save.
 */
#include "records/profile/SettingsModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void SettingsModel::MuteTemporary() {
    // `MusicEnabled` and `SoundEnabled` stay as they are, so lifting the mute brings back the
    // player's own choice.
    _tempMuted = true;
    OnSoundSettingsChanged.Raise();
}

void SettingsModel::RestoreFromTemporaryMute() {
    // The mute is a flag, not a count: one restore ends it however often it was set.
    _tempMuted = false;
    OnSoundSettingsChanged.Raise();
}

void SettingsModel::SetMusicEnabled(bool value) {
    MusicEnabled = value;
    OnSoundSettingsChanged.Raise();
    NotifyChanges();
}

void SettingsModel::SetSoundEnabled(bool value) {
    SoundEnabled = value;
    OnSoundSettingsChanged.Raise();
    NotifyChanges();
}

void SettingsModel::SetSelectedMusic(std::optional<std::string> value) {
    SelectedMusic = std::move(value);
    OnSelectedMusicChanged.Raise();
    NotifyChanges();
}

void SettingsModel::SetRemindersEnabled(bool value) {
    RemindersEnabled = value;
    NotifyChanges();
}

void SettingsModel::SetTopRunFriendsVisible(bool value) {
    TopRunFriendsVisible = value;
    NotifyChanges();
}

VORN_REFLECT(SettingsModel, ModelBase) {
    FIELD(MusicEnabled, SerializedAs("musicEnabled"));
    FIELD(SelectedMusic, SerializedAs("selectedMusic"));
    FIELD(SelectedMusicVersion, SerializedAs("selectedMusicVersion"));
    FIELD(SoundEnabled, SerializedAs("soundEnabled"));
    FIELD(RemindersEnabled, SerializedAs("remindersEnabled"));
    FIELD(TopRunFriendsVisible, SerializedAs("topRunFriendsVisible"));
}

} // namespace VORN::Tarnox
