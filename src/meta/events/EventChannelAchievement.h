#pragma once

#include "foundation/signals/TypedEventChannel.h"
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
/// Its twin, for channel assets declared under this name.
class AchievementEventChannel final : public TypedEventChannel<Shared<Achievement>> {};

} // namespace VORN::Tarnox
