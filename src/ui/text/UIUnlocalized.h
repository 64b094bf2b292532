#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Marks a label whose text is the same in every language.
class UIUnlocalized : public Component {};

} // namespace VORN::Tarnox
