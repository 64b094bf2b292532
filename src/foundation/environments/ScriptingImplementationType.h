/*
 * Builds each scripting implementation id afresh from a short string, and offers a default and a
 * list of them.
 */
#pragma once

#include <array>

#include "foundation/environments/IdValue.h"

namespace VORN::Build {

struct ScriptingImplementationType : IdValue<ScriptingImplementationType> {
    static ScriptingImplementationType JustInTime() { return {{"jit"}}; }
    static ScriptingImplementationType AheadOfTime() { return {{"aot"}}; }
    static ScriptingImplementationType WindowsRuntime() { return {{"winrt"}}; }
    // The default is the "aot" id itself, so All() has no separate entry for it.
    static ScriptingImplementationType Default() { return AheadOfTime(); }
    static auto All() { return std::array{JustInTime(), AheadOfTime(), WindowsRuntime()}; }
};

} // namespace VORN::Build
