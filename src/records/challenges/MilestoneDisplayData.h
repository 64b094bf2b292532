#pragma once

#include "core/Type.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// How a run milestone looks.
struct MilestoneDisplayData {
    static constexpr std::string_view DefaultMilestoneGroupId = "default";

    std::string TitleTextKey; ///< A text key; a challenge's takes the challenge's title as {0}.
    std::string ImageId;      ///< An image asset id; a challenge's tiers take its icon.
    /// The milestones of one group share a ticker; "default" when absent or empty.
    std::string GroupId{DefaultMilestoneGroupId};
    /// A text key for the banner when the milestone is reached; a challenge other than the default one takes its title
    /// as {0}. Empty: the challenge's or its kind's banner text.
    std::string DropdownTextKey;
    std::string SchemaId;             ///< Its colour schema, set at run time; not stored.
    const Type* SchemaType = nullptr; ///< That schema's class; not stored.
};

} // namespace VORN::Tarnox
