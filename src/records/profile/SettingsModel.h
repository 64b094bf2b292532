#pragma once

#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The player's switches on the settings screen.
class SettingsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "user_settings.json";

    std::string_view Identifier() const override { return "settings"; }
    std::string_view FileName() const override { return FilePath; }

    bool ShouldPlayMusic() const { return MusicEnabled && !_tempMuted; }
    bool ShouldPlaySFX() const { return SoundEnabled && !_tempMuted; }
    /// Silences the game while a video plays. Not saved.
    void MuteTemporary();
    void RestoreFromTemporaryMute();

    void SetMusicEnabled(bool value);
    void SetSoundEnabled(bool value);
    void SetSelectedMusic(std::optional<std::string> value);
    void SetRemindersEnabled(bool value);
    void SetTopRunFriendsVisible(bool value);

    Event<> OnSelectedMusicChanged;
    Event<> OnSoundSettingsChanged;
    bool MusicEnabled = true; ///< False silences the music.
    /// The track's asset id; absent or empty for the city's own music, as is one that fails to load.
    std::optional<std::string> SelectedMusic;
    /// The music release it was chosen from; another than the game data's clears SelectedMusic.
    std::string SelectedMusicVersion;
    bool SoundEnabled = true;         ///< False silences the sound effects.
    bool RemindersEnabled = true;     ///< The settings screen's reminders switch: off, no reminder is scheduled.
    bool TopRunFriendsVisible = true; ///< The settings screen's Top Run friends switch.

private:
    bool _tempMuted = false;
};

} // namespace VORN::Tarnox
