/*
 * Looks icons up by id in a list.
 */
#include "ui/images/IconCollection.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "ui/images/IDReferencedIcon.h"

namespace VORN::Tarnox {

// The search is linear and case-sensitive, and the first of duplicate ids wins. An entry found
// with a null icon returns null without the warning.
Shared<Sprite> IconCollection::GetIcon(std::string_view id) const {
    if (const auto found = std::ranges::find(Icons, id, &IDReferencedIcon::Id); found != Icons.end())
        return found->Icon;
    EngineLog::Warning(Format("No icon found for id {0} in collection {1}", id, Name()));
    return nullptr;
}

VORN_REFLECT(IconCollection, DataAsset) {
    FIELD(Icons);
}

} // namespace VORN::Tarnox
