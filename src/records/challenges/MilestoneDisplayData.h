#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace VORN::Tarnox {

/// How a run milestone looks.
struct MilestoneDisplayData {
    static constexpr std::string_view DefaultMilestoneGroupId = "default";

    std::string TitleTextKey;
    std::string ImageId;
    std::string GroupId{DefaultMilestoneGroupId}; ///< The milestones of one group share a ticker.
    std::string DropdownTextKey;                  ///< Shown when the milestone is reached.
    std::string SchemaId;                         ///< Its colour schema, set at run time; not stored.
    const std::type_info* SchemaType = nullptr;   ///< That schema's class.
};

/// The text keys with which the revive screen points at a milestone.
struct ReviveHintData {
    std::string HeadlineTextKey = "ui.reviveCommunication.header";
    std::string DescriptionTextKey = "ui.reviveCommunication.description";
    std::string MilestoneReachedHeadlineTextKey = "ui.reviveCommunication.milestone_01_header";
    std::string MilestoneReachedDescriptionTextKey = "ui.reviveCommunication.milestone_01_description";

    static const ReviveHintData Default;
};

} // namespace VORN::Tarnox
