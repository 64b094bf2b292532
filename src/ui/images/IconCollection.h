#pragma once

#include "engine/scene/Object.h"
#include "ui/images/IDReferencedIcon.h"

namespace VORN {

class Sprite;

} // namespace VORN

namespace VORN::Tarnox {

class IconCollection : public DataAsset {
public:
    /// Null, with a warning, for an unknown id.
    Shared<Sprite> GetIcon(std::string_view id) const;

    std::vector<IDReferencedIcon> Icons;
};

} // namespace VORN::Tarnox
