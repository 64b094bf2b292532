#pragma once

#include "meta/menus/banners/Dropdown.h"

namespace VORN::Tarnox {

struct AchievementData;
class ChallengeData;
struct MissionEntry;
struct RewardItemData;
class Milestone;

// The banner panel has none of these banners yet, so it drops their requests.
// TODO(achievements): the achievement banners.
// TODO(missions): the mission banners.
// TODO(word-hunt): the word hunt's banners.
// TODO(season-hunt): the season hunt's banners.
// TODO(challenges): the challenge banners.

class EventChannelAchievement final : public TypedEventChannel<Shared<AchievementData>> {};

class AchievementCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<AchievementData>&) {}
};

class MissionCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<MissionEntry>&) {}
};

class MissionSetCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<RewardItemData>& /*reward*/) {}
};

class WordHuntProgressDropdown final : public Dropdown {
public:
    void Initialize(const std::string& /*word*/, int /*letterIndex*/) {}
};

class SeasonHuntRewardDropdown final : public Dropdown {
public:
    void Initialize(const std::string& /*text*/) {}
};

class ChallengeDropdown final : public Dropdown {
public:
    void Initialize(const Shared<ChallengeData>&, const Shared<Milestone>&) {}
};

} // namespace VORN::Tarnox
