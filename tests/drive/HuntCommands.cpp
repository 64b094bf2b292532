#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/input/EventSystem.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/ads/BaseAdPlacementData.h"
#include "records/economy/RewardItemData.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/powers/pickups/LetterPickup.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

// The commands that show and steer the letter hunts as their screens do.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

JsonValue Reward(const Shared<RewardItemData>& reward) {
    return reward ? JsonValue(Format("{0} {1} {2}", EnumName(reward->Type), reward->ID, reward->Value))
                  : JsonValue(nullptr);
}

/// One line: the word hunt's word, letters, streak and reward, the day's event, and the character hunt's names,
/// position, letters and the positions of names whose box is still to open.
void Hunts(Line line) {
    const WordHuntManager& words = AppManagers::WordHunt();
    const CharacterHuntManager& names = AppManagers::CharacterHunt();
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    const Shared<LiveEventInstance> daily = AppManagers::LiveEvents().GetActiveDailyEvent();
    JsonList set;
    for (const std::string& id : names.GetCharacterSet())
        set.push_back(id);
    JsonList pending;
    for (const int position : profile.CharacterHunt->PendingCharacterRewards)
        pending.push_back(position);
    line.Out << JsonDict{{"word", words.CurrentWord()},
                         {"word_letters", profile.WordHunt->CurrentLetterIndex},
                         {"streak", profile.WordHunt->CurrentStreak},
                         {"word_reward", Reward(words.CurrentReward())},
                         {"word_seconds", words.WordHuntInstance.WordHuntTimeLeft()},
                         {"daily_event", daily ? JsonValue(daily->EventId) : JsonValue(nullptr)},
                         {"names", std::move(set)},
                         {"name", names.CurrentWord()},
                         {"name_index", profile.CharacterHunt->CurrentWordIndex},
                         {"name_letters", profile.CharacterHunt->CurrentLetterIndex},
                         {"previous_completed", profile.CharacterHunt->HasCompletedPreviousCharacter},
                         {"pending_names", std::move(pending)}}
                    .Serialize()
             << std::endl;
}

/// Skips the hunted name as the weekend panel does, for its price or after a watched ad (which counts towards the
/// placement's cap), and fails unless that comes to the result given.
void SkipCharacter(Line line) {
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    CharacterHuntManager::SkipResult result = CharacterHuntManager::SkipResult::Unavailable;
    if (line.Choice(0, "keys|ad") == 0) {
        result = hunt.TrySkipWithCurrency();
    } else if (hunt.IsSkipByAdOffered()) {
        AppManagers::AdPlacements().NotifyRewardedAdShown(
            *AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::SkipCharacterID));
        hunt.CharacterHuntCharacterSkipped();
        result = CharacterHuntManager::SkipResult::Skipped;
    }
    const std::string expected[] = {"Skipped", "NotEnoughCurrency", "Unavailable"};
    const std::string& wanted = expected[line.Choice(1, "skipped|not-enough|unavailable")];
    if (EnumName(result) != wanted)
        throw DriveException("The skip came to " + EnumName(result) + ", not " + wanted + ".");
}

/// Runs until a visible text holds that one, as its banner comes in turn.
void WaitText(Line line) {
    const std::string text = line.Rest(0);
    line.Game.WaitUntil("the text \"" + text + "\"", [&] {
        return std::ranges::any_of(EventSystem::VisibleObjects(), [&](const VisibleObject& object) {
            return object.Text.find(text) != std::string::npos;
        });
    });
}

/// One line: how far ahead of the runner each letter waiting on the track lies, and which letter it shows.
void Letters(Line line) {
    const float runner =
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Motor()->WorldPlacerPosition().z;
    JsonList letters;
    for (const Ref<LetterPickup>& letter : Scene::FindComponents<LetterPickup>()) {
        const Vec3 position = letter->GetTransform().Position();
        letters.push_back(JsonDict{
            {"type", EnumName(letter->Type())}, {"ahead", position.z - runner}, {"lane", RoundToInt(position.x / 20)}});
    }
    line.Out << JsonDict{{"letters", std::move(letters)}}.Serialize() << std::endl;
}

const ScriptCommand commands[] = {
    {"letters", &Letters},
    {"wait-text TEXT...", &WaitText},
    {"hunts", &Hunts},
    {"skip-character keys|ad skipped|not-enough|unavailable", &SkipCharacter},
};

} // namespace
} // namespace VORN::Tarnox
