#pragma once

#include "core/Event.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/ReviveHintData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class LocalizationManager;
struct UIColorSchema;

/// Watches a run for one milestone, and words it for the ticker and the revive screen.
class MilestoneProvider : public Trackable {
public:
    static constexpr std::string_view DefaultChallengeReviveKey = "generic_challenge_description";

    /// Takes the milestone's challenge, and gives its display the group "default" when it names none.
    explicit MilestoneProvider(Shared<Milestone> milestone);
    virtual ~MilestoneProvider() = default;

    virtual int64_t GetCurrent() const = 0;
    virtual std::string GetLocalizedTitle() const;
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

    const Shared<Milestone>& Data() const { return data; }
    /// What is left to reach it; never below 0.
    int64_t GetDifference() const;
    bool IsReached() const { return GetDifference() <= 0; }
    /// Raises the update, and the reach once it is reached, after which it stops listening.
    void Check();
    std::string GetImageID() const;
    Shared<MetaPlayer> GetPlayer() const { return data->Player; }
    /// Null when its display names no schema.
    Shared<UIColorSchema> GetSchema() const;
    std::string GetLocalizedReviveHintHeadline() const;
    std::string GetLocalizedReviveHintDescription() const;
    std::string GetLocalizedMilestoneReachedHeadline() const;
    std::string GetLocalizedMilestoneReachedDescription() const;
    /// The kind for a rival's score, else the challenge's id.
    std::string GetAnalyticsReviveType() const;

    Shared<Milestone> data;
    Event<Shared<Milestone>> OnMilestoneReached;
    Event<> OnMilestoneUpdated;

protected:
    LocalizationManager& _localizationManager;
    const ReviveHintData& _reviveHintData = ReviveHintData::Default; ///< The texts of the revive screen's hint.
    std::string _challengeID;
    Shared<ChallengeInstanceData> _challengeInstance; ///< Null when the challenge is not held.
};

} // namespace VORN::Tarnox
