/*
 * Checks the game's sound by driving menus and runs through scripts and event channels, then
 * looking at it in two ways. Most tests inspect the scene: which sources play which clip, at what
 * pitch and playback time, and which mixer groups have no gain. HeardAudio instead renders samples
 * from a loopback device and measures their loudness, which also shows whether a source that
 * counts as playing can be heard. Both start at the main menu with a returning player.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "records/profile/SettingsModel.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/flow/audio/CharacterAnimationAudio.h"
#include "runner/flow/audio/CharacterAudio.h"
#include "runner/flow/audio/GameAudio.h"
#include "runner/flow/audio/TrainAudioSystem.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/entities/MovingTrain.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Audio : public GameTest {
protected:
    // The launch happens in the constructor, so anything that must exist before it has to be an
    // earlier base, as LoopbackDevice is in HeardAudio.
    Audio() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 20");
    }

    static AudioSource& Music() { return *Scene::FindComponent<GameAudio>()->GetComponent<AudioSource>(); }

    static std::vector<std::string> MutedGroups() {
        std::vector<std::string> muted;
        // The names keep the order in which Parameters iterates, and the tests compare them in
        // that order.
        for (const auto& [name, group] : Assets::Load<AudioMixer>("game_mixer")->Parameters) {
            if (group->Gain() == 0)
                muted.push_back(name);
        }
        return muted;
    }

    static std::vector<Ref<AudioSource>> Playing(std::string_view clip) {
        auto sources = Scene::FindComponents<AudioSource>();
        // The playing check comes first, so the clip's name is asked only of sources that play.
        std::erase_if(sources, [&](const auto& each) { return !each->IsPlaying() || each->Clip()->Name() != clip; });
        return sources;
    }

    /// The clips that play at some time in the next frames.
    std::set<std::string> Listen(int frames) {
        std::set<std::string> heard;
        while (frames-- > 0) {
            // Looks once after each frame, so a short sound that ends within the window still
            // counts, whereas Playing sees only the present moment.
            Game->Frames(1);
            for (const Ref<AudioSource>& source : Scene::FindComponents<AudioSource>()) {
                if (source->IsPlaying())
                    heard.insert(source->Clip()->Name());
            }
        }
        return heard;
    }
};

/// Opens a device that mixes only when asked, before the game starts.
struct LoopbackDevice {
    AudioDevice Device{AudioDevice::Output::Loopback};
};

/// The game as it is heard.
class HeardAudio : protected LoopbackDevice, public Audio {
protected:
    /// The loudness of what the next frames play, both channels together.
    float Loudness(float seconds) {
        double energy = 0;
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            Game->Frames(1);
            for (const float sample : Device.Render(AudioDevice::LoopbackSampleRate / 60))
                energy += sample * sample;
        }
        // Root mean square over both channels: the divisor is two channels times the samples
        // rendered per channel. If each sample were 0.5 or -0.5, the result would be 0.5.
        return static_cast<float>(std::sqrt(energy / (2.0 * frames * AudioDevice::LoopbackSampleRate / 60)));
    }

    /// What a tap sounds like, after what was still playing has died away.
    float Tap() {
        Loudness(0.5f);
        Assets::Load<EventChannel>("PlayGuiTapAudioEvent")->Raise();
        return Loudness(0.1f);
    }
};

TEST_F(HeardAudio, TheSwitchesSilenceTheMusicAndTheSoundsAndAPauseOnlyTheRun) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    EXPECT_GT(Loudness(0.5f), 0.01f) << "The music";
    Play("tap SettingsButton\nwait-view ui_settings_view\nframes 20\ntap MusicSwitch\nframes 20");
    // Discards half a second, so that the tail of the music and of the taps on the switches stays
    // out of the next measurement.
    Loudness(0.5f);
    EXPECT_LT(Loudness(0.5f), 1e-4f);
    // The music has just measured below 1e-4, so this loudness has to come from the tap.
    EXPECT_GT(Tap(), 0.01f);

    Play("tap SoundSwitch\nframes 20");
    EXPECT_LT(Tap(), 1e-4f);
    // Both switches go back on, since the pause is to be judged without any help from the
    // settings.
    Play("tap SoundSwitch\nframes 20\ntap MusicSwitch\nframes 20\nback\nwait-view ui_main_menu_view");

    Play("tap PlayButton\nwait-state Playing\nback\nwait-view ui_pause_view");
    Loudness(1); // What the run played as it stopped.
    EXPECT_GT(Loudness(0.5f), 0.01f) << "The music goes on in a pause";
    // With the music stopped, the coin is the only sound left to measure, and a loud result would
    // mean that the pause lets it through.
    Scene::FindComponent<GameAudio>()->GetComponent<AudioSource>()->Stop();
    Assets::Load<EventChannelBool>("CoinAudioSelected")->Raise(false);
    EXPECT_EQ(Playing("sfx_coin").size(), 1u) << "It plays, unheard";
    EXPECT_LT(Loudness(0.2f), 1e-4f) << "A coin in a pause";
    EXPECT_GT(Tap(), 0.01f) << "A tap in a pause";
}

TEST_F(Audio, APauseMutesTheRunsEffectsAndTheSettingsMuteTheRest) {
    EXPECT_TRUE(Music().IsPlaying());
    Play("tap PlayButton\nwait-state Playing\nback\nwait-view ui_pause_view\nframes 20");
    // The pause alone mutes just the effects; the music and the interface keep their gain.
    EXPECT_THAT(MutedGroups(), ElementsAre("EffectsVolume"));

    Play("tap PauseSettingsButton\nwait-view ui_settings_view\nframes 20\ntap SoundSwitch\nframes 20\ntap "
         "MusicSwitch\nframes 20");
    // The sound switch adds the interface group and the music switch the music group, while the
    // effects were already muted by the pause.
    EXPECT_THAT(MutedGroups(), ElementsAre("EffectsVolume", "MusicVolume", "UIVolume"));
    Play("tap SoundSwitch\nframes 20");
    // Sound is on again, yet the effects stay muted because the run is still paused: the setting
    // and the pause each suffice to mute them.
    EXPECT_THAT(MutedGroups(), ElementsAre("EffectsVolume", "MusicVolume"));
    Play("back\nwait-view ui_pause_view\nback\nwait-state Playing");
    // Resuming frees the effects. The music stays muted, as its switch was not turned back on.
    EXPECT_THAT(MutedGroups(), ElementsAre("MusicVolume"));
}

TEST_F(Audio, ARunRestartsMusicThatHasPlayedForTenSeconds) {
    Music().SetPlaybackTime(12);
    Play("tap PlayButton\nframes 5");
    // Five frames are far less than a second, so a time below 1 means a restart; music that had
    // gone on would be past 12.
    EXPECT_LT(Music().PlaybackTime(), 1);
}

TEST_F(Audio, AChosenSongTakesOverWhereTheLastWasAndAnEarlyRunLeavesItAlone) {
    Music().SetPlaybackTime(3);
    // Picks whichever of the two songs is not playing, so that the choice brings a real change
    // whatever city the game starts in.
    const std::string song = Music().Clip()->Name() == "music_bali" ? "music_newyork" : "music_bali";
    Play("tap SettingsButton\nwait-view ui_settings_view\nframes 20\ntap SongButton\nwait-view ui_change_music_view\n"
         "frames 20\ntap Song_" +
         song);
    Game->WaitUntil("the song", [&] { return Music().Clip()->Name() == song; });
    EXPECT_EQ(Profile().Settings->SelectedMusic, song);
    // The new clip continues from the old one's position of 3 seconds instead of starting at 0.
    EXPECT_GT(Music().PlaybackTime(), 3);

    Play("back\nwait-view ui_settings_view\nback\nwait-view ui_main_menu_view\nframes 20");
    // 8 seconds is short of the ten after which a run restarts the music, so the playback time
    // must go on growing.
    Music().SetPlaybackTime(8);
    Play("tap PlayButton\nframes 5");
    EXPECT_GT(Music().PlaybackTime(), 8);
}

TEST_F(Audio, ChoosingTheCitysOwnMusicNeedsNoDownloadAndCountsAsAChoice) {
    const std::string city = Music().Clip()->Name();
    // Moves away from the city's music first, as choosing it again would otherwise change nothing
    // that the test could see.
    Profile().Settings->SetSelectedMusic(city == "music_bali" ? "music_newyork" : "music_bali");
    Game->WaitUntil("the other song", [&] { return Music().Clip()->Name() != city; });
    // Only two frames follow the tap, without a wait for the song, so the city's clip has to be
    // ready at once.
    Play("tap SettingsButton\nwait-view ui_settings_view\nframes 20\ntap SongButton\nwait-view ui_change_music_view\n"
         "frames 20\ntap Song_\nframes 2");
    // A value is stored here, unlike the std::nullopt that the next test expects once the choice
    // is dropped.
    EXPECT_EQ(Profile().Settings->SelectedMusic, "");
    EXPECT_EQ(Music().Clip()->Name(), city);
}

TEST_F(Audio, ANewListOfSongsSendsEveryoneBackToTheCitysMusic) {
    const std::string city = Music().Clip()->Name();
    SettingsModel& settings = *Profile().Settings;
    // Makes the stored version differ from the one in the game data, which is what causes the
    // choice below to be thrown away.
    settings.SelectedMusicVersion = "an older list";
    settings.SetSelectedMusic(city == "music_bali" ? "music_newyork" : "music_bali");
    Game->Frames(5);
    EXPECT_EQ(settings.SelectedMusic, std::nullopt);
    // The version is brought up to date together with the reset.
    EXPECT_EQ(settings.SelectedMusicVersion, GameDataManager::Instance().General()->AvailableMusicRelease);
    EXPECT_EQ(Music().Clip()->Name(), city);
}

TEST_F(Audio, ASongShorterThanTheTimePlayedStartsAtItsBeginning) {
    const auto choose = [this](const std::string& song) {
        Profile().Settings->SetSelectedMusic(song);
        Game->WaitUntil(song, [&] { return !Playing(song).empty(); });
    };
    choose("music_bali");
    Music().SetPlaybackTime(79); // The other song lasts 77.4 s.
    choose("music_newyork");
    // Handing over the position would ask for second 79 of a clip that ends at 77.4, so it starts
    // from 0 instead.
    EXPECT_LT(Music().PlaybackTime(), 1);
}

TEST_F(Audio, CoinsAndAtMostThreeTrainsAreHeard) {
    Play("seed 1\ntap PlayButton\nwait-state Playing");
    size_t most = 0, coins = 0;
    // 600 steps of 0.1 seconds make one minute of running.
    for (int step = 0; step < 600; ++step) {
        Play("autopilot 0.1");
        most = std::max(most, Playing("sfx_train_loop").size());
        // Adds up the sources playing at each sample, so one long coin sound may count more than
        // once; only whether the sum is above 0 matters.
        coins += Playing("sfx_coin").size();
    }
    EXPECT_GT(coins, 0u);
    // The lower bound keeps a run without any audible train from passing as proof of the limit.
    EXPECT_THAT(most, testing::AllOf(testing::Ge(1u), testing::Le(3u)));
}

TEST_F(Audio, CoinsInTheAirClimbBySemitones) {
    const auto coin = Assets::Load<EventChannelBool>("CoinAudioSelected");
    std::vector<long> semitones;
    for (const bool inAir : {false, true, true, true, false}) {
        coin->Raise(inAir);
        const Ref<AudioSource> source = Playing("sfx_coin").at(0);
        // Turns a pitch ratio into semitones: a pitch of 1 gives 0, and one of about 1.0595 gives
        // 1.
        semitones.push_back(std::lround(12 * std::log2(source->Pitch)));
        // Stopped so that the next lookup finds the new coin's source and not this one.
        source->Stop();
    }
    // Each coin in the air raises the note by one, and a coin on the ground drops it back to 0.
    EXPECT_THAT(semitones, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(Audio, EachMoveIsHeard) {
    Play("tap PlayButton\nwait-state Playing");
    // A superset, because other clips such as the music may be heard in the same frames.
    EXPECT_THAT(Listen(40), testing::IsSupersetOf({"sfx_step_ground_1", "sfx_step_ground_2"}));
    Game->Swipe(SwipeDirection::Left);
    EXPECT_THAT(Listen(20), Contains("sfx_dodge_left"));
    Game->Swipe(SwipeDirection::Up);
    // The window is longer than for the other moves because it has to cover the landing as well as
    // the take-off.
    EXPECT_THAT(Listen(70), testing::IsSupersetOf({"sfx_jump", "sfx_land"}));
    Game->Swipe(SwipeDirection::Down);
    EXPECT_THAT(Listen(20), Contains("sfx_roll"));
}

TEST_F(Audio, CoinsInTheAirClimbASemitoneEach) {
    const Ref<CharacterAudio> audio = Scene::FindComponent<CharacterAudio>();
    const auto sound = Assets::Load<AudioClipInfo>("sound_coin");
    std::vector<long> semitones;
    for (const bool inAir : {false, true, true, true, false}) {
        audio->StopAllSources();
        Assets::Load<EventChannelBool>("CoinAudioSelected")->Raise(inAir);
        // Each playing source adds an entry, so a coin that sounded on two sources at once would
        // break the expected sequence.
        for (const Ref<AudioSource>& source : audio->GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying()) {
                semitones.push_back(std::lround(12 * std::log2(source->Pitch)));
                // The sound's range is narrowed to the step itself, so that no draw can put it off the note.
                EXPECT_EQ(sound->MinPitch(), source->Pitch);
                EXPECT_EQ(sound->MaxPitch(), source->Pitch);
            }
        }
    }
    EXPECT_THAT(semitones, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(Audio, EachChannelOfTheGamePlaysItsSound) {
    const std::pair<const char*, const char*> cases[] = {
        {"PlayGuiTapAudioEvent", "sfx_tap"},         {"PlayGuiClosePopupEvent", "sfx_popup_close"},
        {"PlayPlingAudioEvent", "sfx_pling"},        {"PlayBagOpenAudioEvent", "sfx_box_open"},
        {"PlayUnlockTierEvent", "sfx_tier_unlock"},  {"PlayNewHighScoreEvent", "sfx_highscore"},
        {"PlayNormalDropdownSound", "sfx_dropdown"}, {"PlaySpecialDropdownSound", "sfx_dropdown_special"},
        {"PlayGuardProximityAudio", "sfx_whistle"},
    };
    const Ref<GameAudio> audio = Scene::FindComponent<GameAudio>();
    for (const auto& [channel, clip] : cases) {
        // Silences the previous case, so that exactly one source with the clip can only be the
        // answer to this channel.
        audio->StopAllSources();
        Assets::Load<EventChannel>(channel)->Raise();
        EXPECT_EQ(Playing(clip).size(), 1u) << channel;
    }
    // The whistle from the last case has not been stopped, which gives this channel something to
    // silence.
    Assets::Load<EventChannel>("StopAllGameAudio")->Raise();
    EXPECT_TRUE(Playing("sfx_whistle").empty());
}

TEST_F(Audio, AGroupThatTheMixerDidNotReportUnmutesToItsFullVolume) {
    const auto mixer = Assets::Load<AudioMixer>("game_mixer");
    const Shared<AudioMixerGroup> ui = mixer->Parameters.at("UIVolume");
    // The entry is missing only while the new GameAudio is created; the local reference keeps the
    // group alive until it is put back.
    mixer->Parameters.erase("UIVolume");
    const Ref<GameAudio> audio = Instantiate(Assets::Load<GameAudio>("game_audio"));
    mixer->Parameters["UIVolume"] = ui;

    audio->SetUIMuteState(true);
    EXPECT_EQ(mixer->GetFloat("UIVolume"), AudioMixerGroup::Silence);
    audio->SetUIMuteState(false);
    EXPECT_EQ(mixer->GetFloat("UIVolume"), 0);
    DestroyImmediate(&audio->Owner());
}

TEST_F(Audio, AnAnimationEventWithAnUnknownIndexIsIgnored) {
    const Ref<CharacterAnimationAudio> audio = Scene::FindComponent<CharacterAnimationAudio>();
    // One index below the range and one far above it.
    for (const int index : {-1, 999}) {
        audio->PlayJump(index);
        audio->PlayKeyframeAnimation(index);
    }
    EXPECT_TRUE(Playing("sfx_jump").empty());
    EXPECT_TRUE(Playing("sfx_super_jump").empty());
    // A valid index does sound, which shows that the silence above came from the indices and not
    // from a component that cannot play.
    audio->PlayJump(0); // The first clip's jump.
    EXPECT_EQ(Playing("sfx_jump").size(), 1u);
}

TEST_F(Audio, OnlyTheThreeNearestTrainsWithinReachAreHeard) {
    const auto system = Assets::Load<TrainAudioSystem>("train_audio_system");
    const Ref<SceneObject> chunk = SceneObject::Create("Chunk");
    chunk->AddComponent<Chunk>();
    const auto train = [&](float z) {
        const Ref<MovingTrain> made = SceneObject::Create("Train", &chunk->GetTransform())->AddComponent<MovingTrain>();
        made->GetTransform().SetPosition({0, 0, z});
        system->RegisterMovingTrain(made);
        return made;
    };
    const float camera =
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCamera()->GetTransform().Position().z;
    // Registered out of order of distance, the farthest first, so that keeping the first three
    // registered would not pass.
    const Ref<MovingTrain> far = train(camera + 350), fourth = train(camera + 40), third = train(camera + 30),
                           nearest = train(camera + 10), second = train(camera + 20);
    const auto heardAt = [&] {
        system->UpdateTrainAudio();
        // Whole metres: the camera may stand anywhere, and a sum of floats there loses a bit.
        std::set<float> at;
        for (const Ref<AudioSource>& source : Playing("sfx_train_loop"))
            at.insert(std::round(source->GetTransform().Position().z - camera));
        return at;
    };
    EXPECT_THAT(heardAt(), ElementsAre(10, 20, 30));
    system->UnregisterMovingTrain(nearest);
    // Without the nearest train, the one at 40, silent until now, moves up into the free place.
    EXPECT_THAT(heardAt(), ElementsAre(20, 30, 40));
    for (const Ref<MovingTrain>& each : {second, third, fourth})
        system->UnregisterMovingTrain(each);
    EXPECT_THAT(heardAt(), testing::IsEmpty()) << "350 is out of reach";
    // The system is a loaded asset and not part of the chunk, so the last train is taken off its
    // list before the chunk and its children are destroyed.
    system->UnregisterMovingTrain(far);
    DestroyImmediate(chunk.Get());
}

} // namespace

} // namespace VORN::Tarnox
