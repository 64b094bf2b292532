/*
 * Binds the stored display fields to their camel-case JSON names. SchemaId and SchemaType have no
 * entry here because they are set at run time.
 */
#include "records/challenges/MilestoneDisplayData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(MilestoneDisplayData) {
    FIELD(TitleTextKey, SerializedAs("titleTextKey"));
    FIELD(ImageId, SerializedAs("imageId"));
    FIELD(GroupId, SerializedAs("groupId"));
    FIELD(DropdownTextKey, SerializedAs("dropdownTextKey"));
}

} // namespace VORN::Tarnox
