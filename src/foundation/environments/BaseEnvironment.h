#pragma once

#include <string>
#include <string_view>

#include "core/Type.h"

namespace VORN {
class FormatArgument;
} // namespace VORN

namespace VORN::Build {

/// What the two kinds of environment record share. The build tools write them, and read most of their fields.
struct BaseEnvironment {
    /// A record at its defaults, to be filled from a file.
    template <class T>
    static Shared<T> CreateDummyEnvironment() {
        return New<T>();
    }

    std::string Id;
    int Priority = 0; ///< Its rank among those of its kind.
    bool BuiltInEnvironment = false;
    std::string EnvironmentScriptingDefine; ///< The compile-time symbol of builds in this environment.

protected:
    /// One of the environments that ship with the game.
    template <class T>
    static Shared<T> BuiltIn(const char* id, int priority, const char* define) {
        auto environment = New<T>();
        static_cast<BaseEnvironment&>(*environment) = {id, priority, true, define};
        return environment;
    }

    /// A `label: value` line of `ToString`.
    static std::string Line(std::string_view label, const FormatArgument& value);
};

} // namespace VORN::Build
