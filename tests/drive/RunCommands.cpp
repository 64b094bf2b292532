/*
 * Sets up, waits for and checks a run from a script. State gathers one snapshot of the run, the
 * profile, the sound and the drawing; `state` prints it and `expect` compares one of its keys, so
 * a key added there serves both. RunState tells `seed` whether a route has to be rebuilt and is
 * what `wait-state` polls. Lookups of systems go through System, which throws until the
 * SystemProvider exists. The table at the end ties the handlers to their usages.
 */
#include "core/EngineRandom.h"
#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/ShopManager.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/RewardOrigin.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "records/profile/UserStatsModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/audio/GameAudio.h"
#include "runner/flow/machine/RunStateSystem.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/effects/ThemeEffectBaseChallenge.h"
#include "runner/world/route/ChunkBuilder.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <fmt/ranges.h>

#include <ostream>

// The commands that play and look at a run.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

// Throwing here turns a command given too early into a failed script line with a readable message,
// in place of a null dereference.
template <class T>
Ref<T> System() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    if (!provider)
        throw DriveException("The main scene is not up yet.");
    return provider->GetSystem<T>();
}

// Answers even before the provider exists, where System would throw, so `wait-state` can start
// polling while the main scene is not up.
std::string RunState() {
    return SystemProvider::Instance() ? EnumName(System<RunStateSystem>()->CurrentState()) : "Default";
}

/// Decibels of a group of the game's mixer; -80 is muted.
double MixerVolume(std::string_view parameter) {
    // A parameter without a value becomes NaN. Comparisons with NaN are false, so `expect` on that
    // volume then fails with =, < and > alike.
    return Assets::Load<AudioMixer>("game_mixer")->GetFloat(parameter).value_or(NAN);
}

// Without a GameAudio, a source beside it or a clip in that source, the result is an empty string,
// so the key `song` holds text in every case.
std::string Song() {
    const Ref<GameAudio> audio = Scene::FindComponent<GameAudio>();
    const Ref<AudioSource> music = audio ? audio->GetComponent<AudioSource>() : nullptr;
    return music && music->Clip() ? music->Clip()->Name() : "";
}

/// The chunk under the runner's feet, by its template's name.
std::string CurrentChunk(const Vec3& position) {
    // The name is cut at its first parenthesis: "Bridge(Clone)" gives "Bridge". Without one, find
    // returns npos and substr keeps the whole name. Where no chunk is found the result is empty.
    const Ref<Chunk> chunk = System<RouteGenerationSystem>()->Context().ChunkBuilder->FindCurrentChunk(position);
    return chunk ? chunk->Name().substr(0, chunk->Name().find('(')) : "";
}

// No challenge gives an empty string and not null, so `expect` still compares this key as text.
std::string CurrentChallengeId() {
    const auto challenge = AppManagers::Challenges().GetCurrentChallenge();
    return challenge ? challenge->ChallengeID : std::string();
}

// Needs the main scene, its character and a current profile, which are dereferenced before the
// first key is filled. The values are read anew at each call.
JsonDict State() {
    const CharacterMotor& motor = *System<MainCharacterSystem>()->MainCharacter()->Motor();
    const Vec3 position = motor.WorldPlacerPosition();
    const RunSessionData& run = AppManagers::CoreRunner().RunSessionData;
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    // Strings are compared as text by `expect` and other values as numbers, so changing a value's
    // type changes how scripts compare it. `lane` divides x by 20 and rounds: x = 13 gives 0.65,
    // so lane 1, and x = -20 gives lane -1. `free_box_seconds` is held at 0 from below, so a time
    // already past also matches `= 0`.
    return {{"view", UIManager::Navigation().CurrentViewId()},
            {"run_state", RunState()},
            {"position", JsonList{position.x, position.y, position.z}},
            {"lane", RoundToInt(position.x / 20)},
            {"chunk", CurrentChunk(position)},
            {"speed", motor.Velocity.z},
            {"distance", run.Distance},
            {"score", run.Points.Current.Value()},
            {"multiplier", AppManagers::CoreRunner().RunMultiplier->TotalValue()},
            {"run_coins", run.TotalCoins()},
            {"coins", profile.Wallet->GetCurrency(CurrencyType::Coins)},
            {"keys", profile.Wallet->GetCurrency(CurrencyType::Keys)},
            {"hoverboards", profile.Wallet->GetCurrency(CurrencyType::Hoverboards)},
            {"headstarts", profile.Wallet->GetCurrency(CurrencyType::HeadStarts)},
            {"scoreboosters", profile.Wallet->GetCurrency(CurrencyType::ScoreBoosters)},
            {"pending_boxes", static_cast<int>(profile.Wallet->LootboxQueue.UnopenedLootBoxes.size())},
            // The store's free things.
            {"free_box_seconds", std::max(0, ShopManager::GetTimeToNextFreeLootBox())},
            {"ad_boxes", profile.Shop->AdLootBoxesClaimedCount},
            {"free_token_box", profile.Shop->FreeTokenBoxClaimed ? 1 : 0},
            {"runs", profile.Stats->TotalRuns},
            {"highscore", profile.Stats->Highscore},
            {"sessions", profile.Stats->NumSessions},
            {"unread_mail", AppManagers::MailBox().GetUnreadCount()},
            {"days_played", profile.Stats->DaysPlayed},
            {"character", profile.Characters->SelectedCharacter.ToString()},
            {"board", BoardsManager::SelectedBoard()},
            {"upgrades",
             fmt::format("{}", fmt::join(BoardsManager::GetBoardActiveUpgrades(BoardsManager::SelectedBoard()), ","))},
            {"music_volume", MixerVolume(GameAudio::MusicVolumeParameter)},
            {"ui_volume", MixerVolume(GameAudio::UIVolumeParameter)},
            {"effects_volume", MixerVolume(GameAudio::EffectsVolumeParameter)},
            {"song", Song()},
            {"triangles", RenderPipeline::Stats().Triangles},
            {"draws", RenderPipeline::Stats().Draws},
            // The city shown, and the challenge being played there.
            {"city", ThemeSystem::Instance().CurrentCity()},
            {"current_challenge", CurrentChallengeId()},
            // The letters of the day's word and of the hunted name collected, and the word hunt's streak.
            {"word_letters", profile.WordHunt->CurrentLetterIndex},
            {"streak", profile.WordHunt->CurrentStreak},
            {"name_letters", profile.CharacterHunt->CurrentLetterIndex}};
}

/// On the home screen the next route is already being built, so it is begun again.
void Seed(Line line) {
    // Parsed before anything is changed, so a word that is no number leaves the generators as they
    // were.
    const int seed = line.Int(0);
    // The route's own seed and the three generators take the same number, and they do so before
    // GenerateRoute below, so that a route rebuilt here starts from it.
    System<RouteGenerationSystem>()->DefaultRouteConfig()->OverrideSeed(seed);
    VornRandomContainer::Instance().Random = VornRandom(seed);
    DataProcessor::Random() = VornRandom(seed);
    EngineRandom::Seed(seed);
    // In any other state the command ends here: the seeds are set, but no route is rebuilt.
    if (RunState() != "MainMenu")
        return;
    ThemeSystem::Instance().GenerateRoute();
    // The script goes on only once the new route is ready, so the next command does not meet a
    // half-built one.
    line.Game.WaitUntil("the route", [] { return ThemeSystem::Instance().IsRouteReady(); });
}

/// The value may also be another key, as in `expect coins = run_coins`.
void Expect(Line line) {
    const std::string& key = line.Words[0];
    // One snapshot supplies both sides, so `coins = run_coins` compares values from the same call.
    // `other` points into it, so it has to live until the comparison is done.
    const JsonDict state = State();
    const JsonValue value = state.At(key);
    const size_t comparison = line.Choice(1, "=|<|>");
    const JsonValue* other = state.Find(line.Words[2]);
    // The order of the cases matters. A string value is compared with the word as written, even if
    // that word is also a key. For other values a word that names a key lends that key's value,
    // and any other word must parse as a number, or Number throws. With coins at 120, `expect
    // coins > 100` yields greater and passes.
    const auto order = value.AsString() ? std::partial_ordering(*value.AsString() <=> line.Words[2])
                       : other          ? value.ToDouble().value_or(NAN) <=> other->ToDouble().value_or(NAN)
                                        : value.ToDouble().value_or(NAN) <=> line.Number(2);
    // NaN on either side leaves the order unordered, which is neither equal, less nor greater, so
    // the check fails whichever sign was given.
    if (!(comparison == 0 ? order == 0 : comparison == 1 ? order < 0 : order > 0))
        throw DriveException(key + " is " + value.ToString() + ".");
}

/// Checks one of the city's effects round the runner, made from the template TEMPLATE: "active" or "inactive" as its
/// board rules have it, or "bursting" with particles in the air.
void ExpectThemeEffect(Line line) {
    const std::string& id = line.Words[0];
    const auto& effects =
        System<MainCharacterSystem>()->MainCharacter()->Graphics()->EffectsController()->CurrentThemeEffects();
    // The name matches with or without the "(Clone)" suffix. Entries can be null, so that is
    // tested first; it also means that a match can be dereferenced below.
    const auto found = std::ranges::find_if(effects, [&](const Ref<ThemeEffect>& effect) {
        return effect && (effect->Owner().Name() == id || effect->Owner().Name() == id + "(Clone)");
    });
    // The message lists the effects that are there, so that a misspelt template can be corrected
    // from the script's output.
    if (found == effects.end()) {
        std::vector<std::string> names;
        for (const Ref<ThemeEffect>& effect : effects)
            names.push_back(effect ? effect->Owner().Name() : "(gone)");
        throw DriveException(fmt::format("The city has no effect {}; it has {}.", id, names));
    }
    const ThemeEffect& effect = **found;
    // Null for an effect of another kind. For those, being enabled is enough to count as active; a
    // challenge effect must also report itself active.
    const auto* challenge = dynamic_cast<const ThemeEffectBaseChallenge*>(&effect);
    const bool active = effect.IsActiveAndEnabled() && (!challenge || challenge->IsEffectActive());
    const size_t expected = line.Choice(1, "active|inactive|bursting");
    if (expected < 2) {
        // For `inactive` expected is 1, so an active effect compares true with false and throws;
        // for `active` it is 0 and the test turns round.
        if (active != (expected == 0))
            throw DriveException(id + (active ? " is active." : " is not active."));
        return;
    }
    std::vector<Ref<ParticleSystem>> particles = effect.GetComponentsInChildren<ParticleSystem>();
    // Parts that a challenge effect lists as detached are searched besides its children, so
    // particles that play on them count too.
    if (challenge)
        for (const Ref<SceneObject>& part : challenge->DetachedParts())
            if (part)
                std::ranges::copy(part->GetComponentsInChildren<ParticleSystem>(), std::back_inserter(particles));
    // `bursting` asks for more than `active`: the effect must be active and at least one system
    // must be playing with a live particle. An empty list of systems fails.
    if (!active || std::ranges::none_of(particles, [](const Ref<ParticleSystem>& system) {
            return system && system->IsPlaying() && system->ParticleCount() > 0;
        }))
        throw DriveException(id + " has no particles in the air.");
}

// Constructing each entry registers it. The usage text also sets how many words are accepted, so
// the handlers can index the required words without checking, but must test for the optional ones.
const ScriptCommand commands[] = {
    {"seed N", &Seed},
    {"board ID",
     [](Line line) {
         // The board is added before it is selected, so a script can name one that the player does
         // not own yet.
         AppManagers::Boards().AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID(line.Words[0]), RewardOrigin::Default);
         AppManagers::Boards().SelectBoard(line.Words[0]);
     }},
    {"raise CHANNEL", [](Line line) { Assets::Load<EventChannel>(line.Words[0])->Raise(); }},
    {"wait-event CHANNEL [SECONDS]",
     [](Line line) {
         // Heard starts false for each command, so only a raise that comes while this listener is
         // attached ends the wait, not one from an earlier script line.
         struct Ear : Trackable {
             bool Heard = false;
             void Hear() { Heard = true; }
         } ear;
         const Ref<EventChannel> channel = Assets::Load<EventChannel>(line.Words[0]);
         channel->AddListener(&ear, &Ear::Hear);
         line.Game.WaitUntil(
             "the channel " + line.Words[0], [&] { return ear.Heard; },
             line.Words.size() > 1 ? line.Number(1) : Driver::DefaultWaitSeconds);
         channel->RemoveListeners(&ear);
     }},
    {"set-currency CURRENCY N",
     [](Line line) {
         const auto type = TryParseEnum<CurrencyType>(line.Words[0], true);
         if (!type)
             throw DriveException("There is no currency " + line.Words[0] + ".");
         AppManagers::Profiles().Current->Wallet->SetCurrency(*type, line.Int(1));
     }},
    {"autopilot SECONDS [keys]",
     [](Line line) {
         // The size is tested first because Choice reads word 1, which may be left out. A second
         // word other than "keys" makes Choice throw, so it is never taken as false.
         Autopilot().Play(line.Game, line.Number(0), line.Words.size() > 1 && line.Choice(1, "keys") == 0);
     }},
    {"state", [](Line line) { line.Out << State().Serialize() << std::endl; }},
    {"expect KEY =|<|> VALUE|KEY", &Expect},
    {"expect-theme-effect TEMPLATE active|inactive|bursting", &ExpectThemeEffect},
    {"wait-state NAME",
     [](Line line) { line.Game.WaitUntil("the state " + line.Words[0], [&] { return RunState() == line.Words[0]; }); }},
};

} // namespace
} // namespace VORN::Tarnox
