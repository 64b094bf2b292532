#pragma once

#include <functional>

#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

/// Shows its text exactly as the table has it.
class UILocalized : public BaseLocalized {};

} // namespace VORN::Tarnox
