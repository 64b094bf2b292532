#include "drive/Script.h"
#include "engine/ui/input/EventSystem.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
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

/// Skips the hunted name for its price, as the weekend panel's button does; prints what came of it.
void SkipCharacter(Line line) {
    const auto result = AppManagers::CharacterHunt().TrySkipWithCurrency();
    line.Out << JsonDict{{"skip", EnumName(result)}}.Serialize() << std::endl;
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

const ScriptCommand commands[] = {
    {"wait-text TEXT...", &WaitText},
    {"hunts", &Hunts},
    {"skip-character", &SkipCharacter},
};

} // namespace
} // namespace VORN::Tarnox
