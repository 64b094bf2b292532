#include "records/events/AchievementData.h"

#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

const AchievementDefinition* AchievementDefinition::Get(std::string_view id) {
    static constexpr AchievementDefinition Known[] = {
        {AchievementData::TrophySet1, Trophy},
        {AchievementData::TrophySet2, Trophy},
        {AchievementData::CoinsFromFriends, Facebook | KeepProgress},
        {AchievementData::OwnCharacters, KeepProgress},
        {AchievementData::CompleteMissions, KeepProgress},
        {AchievementData::CompleteDailyInRow, KeepProgress},
        {AchievementData::OwnBoards, KeepProgress},
        {AchievementData::TopRunMedal, KeepProgress},
        {AchievementData::OwnOutfits, KeepProgress},
        {AchievementData::TopRunRank1, KeepProgress},
        {AchievementData::Jackpots, KeepProgress},
        {AchievementData::TopRunRank0, KeepProgress},
        {AchievementData::TopRunChampion, KeepProgress},
        {AchievementData::PickupPowerups, None},
        {AchievementData::PickupKeys, None},
        {AchievementData::OpenMysteryBoxes, None},
        {AchievementData::ZodovsComplete, None},
        {AchievementData::ZodovsCompleteSingleEvent, None},
        {AchievementData::OpenSuperMysteryBoxes, None},
        {AchievementData::WatchAdForKeys, None},
        {AchievementData::ScoreNoCoinsSingleRun, SingleRun},
        {AchievementData::ScoreNoDodgeSingleRun, SingleRun},
        {AchievementData::ScoreSingleLane, SingleRun},
        {AchievementData::MissionsSingleRun, SingleRun | KeepProgress},
        {AchievementData::SneakersActive, SingleRun | TimeBased},
        {AchievementData::PickupCoinsSingleRun, SingleRun | Exact},
        {AchievementData::TopRunBeatFriends, Facebook},
    };
    const auto* found = std::ranges::find(Known, id, &AchievementDefinition::StringId);
    return found == std::end(Known) ? nullptr : found;
}

bool AchievementData::Has(int attribute) const {
    if (Attributes != -1)
        return (Attributes & attribute) != 0;
    const AchievementDefinition* definition = AchievementDefinition::Get(Type);
    return definition && (definition->Attributes & attribute) != 0;
}

Shared<AchievementData> AchievementDataCollection::GetData(std::string_view achievementType) const {
    return FindRecord(Achievements, [&](const auto& achievement) { return achievement.Type == achievementType; });
}

Shared<TrophyData> TrophyDataCollection::GetDataById(std::string_view id) const {
    return FindRecord(Sets, [&](const auto& set) { return set.Id == id; });
}

VORN_REFLECT(AchievementTierData) {
    FIELD(Goal, SerializedAs("goal"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
}

VORN_REFLECT(AchievementData) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute());
    FIELD(Attributes, SerializedAs("attributes"));
    FIELD(Tiers, SerializedAs("tiers"), RequiredAttribute());
}

VORN_REFLECT(AchievementDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Achievements, SerializedAs("achievementData"), RequiredAttribute());
}

VORN_REFLECT(TrophyData) {
    FIELD(Id, SerializedAs("id"));
    FIELD(Targets, SerializedAs("targets"));
}

VORN_REFLECT(TrophyDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Sets, SerializedAs("sets"));
}

} // namespace VORN::Tarnox
