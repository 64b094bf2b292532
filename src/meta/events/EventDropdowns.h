#pragma once

#include "core/Math.h"
#include "meta/base/banners/Dropdown.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;
class SeasonHuntTokenImageLoader;
class RichTextLocalized;
class Achievement;
struct MissionEntry;
struct RewardItemData;
class Milestone;
class WordHuntModel;
class WordHuntStateWidget;
struct BaseWordHuntInstanceData;

/// Raised with an achievement whose tier has just been reached.
class EventChannelAchievement final : public TypedEventChannel<Shared<Achievement>> {};

/// The banner of an achievement tier just reached: its tier, its title and "complete".
class AchievementCompleteDropdown final : public Dropdown {
public:
    static constexpr const char* CompleteText = "complete";

    void Initialize(const Shared<Achievement>& achievement);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<Image> _tierImage;
};

/// The banner of a mission just completed: its description, the goal picked out in colour.
class MissionCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<MissionEntry>& mission);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _missionDescription;
    Color _missionTargetColor{1, 0.77f, 0.19f, 1}; ///< Of the goal.
    Shared<MissionEntry> _mission;
};

/// The banner of a mission set just completed: the story look for a set without reward, else its reward.
class MissionSetCompleteDropdown final : public Dropdown {
public:
    void Initialize(const Shared<RewardItemData>& reward);

private:
    VORN_REFLECTED;

    Ref<SceneObject> _storyReward;
    Ref<SceneObject> _repeatableReward;
    Ref<RewardItemWidget> _rewardItemWidget;
};

/// The banner of a letter just collected: the word with the letters found so far picked out.
class WordHuntProgressDropdown final : public Dropdown {
public:
    void Initialize(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instanceData);
    /// Shows only the word's progress.
    void Initialize(const std::string& currentWord, int letterIndex);

private:
    VORN_REFLECTED;

    Ref<WordHuntStateWidget> _wordHuntStateWidget;
};

/// The banner of a season tier just unlocked: the season's token and a message.
class SeasonHuntRewardDropdown final : public Dropdown {
public:
    /// An empty message leaves the text as it is.
    void Initialize(const std::string& message);

private:
    VORN_REFLECTED;

    Ref<SeasonHuntTokenImageLoader> _imageLoader;
    Ref<TextLabel> _message;
};

} // namespace VORN::Tarnox
