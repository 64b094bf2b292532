#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace VORN::Tarnox {

/// How a run milestone looks.
struct MilestoneDisplayData {
    static constexpr std::string_view DefaultMilestoneGroupId = "default";

    std::string TitleTextKey; ///< A text key; nothing reads it yet.
    std::string ImageId;      ///< An image asset id; nothing reads it yet.
    /// The milestones of one group share a ticker; "default" when absent. Nothing reads it yet.
    std::string GroupId{DefaultMilestoneGroupId};
    std::string DropdownTextKey; ///< A text key, shown when the milestone is reached; nothing reads it yet.
    std::string SchemaId;        ///< Its colour schema, set at run time; not stored.
    const std::type_info* SchemaType = nullptr; ///< That schema's class.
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
