/*
 * Holds what milestone watchers share: the distance to the target, the events on progress, and the
 * texts around them. A derived class supplies the current value and the listening, and calls for a
 * check when that value moves. Each wording method starts from the milestone's display data or
 * challenge and falls back to more general texts.
 */
#include "meta/challenges/MilestoneProvider.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIColorSchemaProvider.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

constexpr std::string_view ReviveCommunicationPrefix = "ui.reviveCommunication.";

} // namespace

MilestoneProvider::MilestoneProvider(Shared<Milestone> milestone)
    : data(std::move(milestone)), _localizationManager(AppManagers::Localization()) {
    // A null milestone is accepted here, but the methods that read `data` need a real one.
    if (!data)
        return;
    _challengeID = data->ChallengeID;
    if (!_challengeID.empty())
        _challengeInstance = AppManagers::Challenges().GetChallenge(_challengeID);
    // This writes to the shared display data, so every holder of it sees the default group.
    if (data->DisplayData && data->DisplayData->GroupId.empty())
        data->DisplayData->GroupId = MilestoneDisplayData::DefaultMilestoneGroupId;
}

int64_t MilestoneProvider::GetDifference() const {
    // Through single precision, as the ticker has always counted.
    const auto difference = static_cast<float>(data->Target - GetCurrent());
    // A target of 5000 with 6200 reached gives -1200, returned as 0. Single precision holds whole
    // numbers exactly only up to 16,777,216, so larger differences may be rounded.
    return std::max<int64_t>(static_cast<int64_t>(difference), 0);
}

void MilestoneProvider::Check() {
    if (IsReached()) {
        // Listening ends before the handlers run, and they get the update before the reach. A
        // difference of exactly 0 counts as reached.
        StopListening();
        OnMilestoneUpdated.Raise();
        OnMilestoneReached.Raise(data);
        return;
    }
    OnMilestoneUpdated.Raise();
}

std::string MilestoneProvider::GetLocalizedTitle() const {
    const std::string key = data->DisplayData ? data->DisplayData->TitleTextKey : std::string();
    // The default challenge, or none, uses the text as it stands; otherwise the challenge's title
    // is filled in.
    if (!_challengeInstance || _challengeInstance->Default)
        return _localizationManager.GetString(key);
    return _localizationManager.FormatString(key, ChallengeUIHelper::GetChallengeTitle(*_challengeInstance));
}

std::string MilestoneProvider::GetImageID() const {
    return data->DisplayData ? data->DisplayData->ImageId : std::string();
}

Shared<UIColorSchema> MilestoneProvider::GetSchema() const {
    const Shared<MilestoneDisplayData>& display = data->DisplayData;
    if (!display || display->SchemaId.empty() || !display->SchemaType || !UIManager::Instance()->Schemas)
        return nullptr;
    return UIManager::Instance()->Schemas->Get(display->SchemaId, *display->SchemaType);
}

std::string MilestoneProvider::GetLocalizedReviveHintHeadline() const {
    return _localizationManager.GetString(_reviveHintData.HeadlineTextKey);
}

std::string MilestoneProvider::GetLocalizedReviveHintDescription() const {
    const LocalizationManager& texts = _localizationManager;
    if (_challengeID.empty())
        return texts.GetString(_reviveHintData.DescriptionTextKey);
    std::string key;
    // The elite hint applies while the elite challenge is locked but the normal requirements are
    // met by either the stored score or this run. With 800 stored, 1200 now and a highest
    // requirement of 1000, it is chosen.
    const ChallengeInstanceData* instance = _challengeInstance.get();
    if (instance && instance->EliteChallenge && !instance->EliteChallenge->Unlocked &&
        std::max(instance->CurrentScore, GetCurrent()) >= instance->GetHighestRequirement() &&
        !instance->EliteChallenge->ReviveHint.empty())
        key = std::string(ReviveCommunicationPrefix) + instance->EliteChallenge->ReviveHint;
    // For an id "c1" the key becomes "ui.reviveCommunication.c1Description".
    if (key.empty())
        key = std::string(ReviveCommunicationPrefix) + _challengeID + "Description";
    const std::string difference = texts.FormatNumber(GetDifference());
    // If the chosen key has no text, the generic one is next; a missing elite text does not lead
    // back to the challenge's own key.
    if (texts.HasKey(key))
        return texts.FormatString(key, difference);
    const std::string generic = std::string(ReviveCommunicationPrefix) + std::string(DefaultChallengeReviveKey);
    // The generic text gets the title as a second argument only when the challenge is held.
    if (texts.HasKey(generic))
        return instance ? texts.FormatString(generic, difference, ChallengeUIHelper::GetChallengeTitle(*instance))
                        : texts.FormatString(generic, difference);
    return texts.GetString(_reviveHintData.DescriptionTextKey);
}

std::string MilestoneProvider::GetLocalizedMilestoneReachedHeadline() const {
    return _localizationManager.GetString(_reviveHintData.MilestoneReachedHeadlineTextKey);
}

std::string MilestoneProvider::GetLocalizedMilestoneReachedDescription() const {
    return _localizationManager.GetString(_reviveHintData.MilestoneReachedDescriptionTextKey);
}

std::string MilestoneProvider::GetAnalyticsReviveType() const {
    switch (data->MilestoneType) {
    case MilestoneType::TopRun: return "TopRun";
    case MilestoneType::Leaderboard: return "Leaderboard";
    default: return data->ChallengeID;
    }
}

} // namespace VORN::Tarnox
