#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// A row of stars for an item's crew bonus.
class CrewMultiplierWidget final : public Component {
public:
    /// The first `numStars` show; 0 hides them all, more than there are shows them all.
    void ShowStars(int numStars);

private:
    VORN_REFLECTED;

    std::vector<Ref<Image>> _stars;
};

} // namespace VORN::Tarnox
