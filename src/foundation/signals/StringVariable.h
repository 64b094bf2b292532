/*
 * Gives variables that hold a string a concrete asset type.
 */
#pragma once

#include <string>

#include "foundation/signals/EventVariable.h"

namespace VORN {

class StringVariable : public EventVariable<std::string> {};

} // namespace VORN
