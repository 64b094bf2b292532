#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Marks the preview's image; no behaviour of its own.
class PreviewRenderer : public Component {
private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
