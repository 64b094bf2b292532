#pragma once

#include <string>

namespace VORN::Tarnox {

/// The text keys with which the revive screen points at a milestone.
struct ReviveHintData {
    std::string HeadlineTextKey = "ui.reviveCommunication.header";
    std::string DescriptionTextKey = "ui.reviveCommunication.description";
    std::string MilestoneReachedHeadlineTextKey = "ui.reviveCommunication.milestone_01_header";
    std::string MilestoneReachedDescriptionTextKey = "ui.reviveCommunication.milestone_01_description";

    static const ReviveHintData Default;
};

} // namespace VORN::Tarnox
