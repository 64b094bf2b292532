#pragma once

#include <array>

#include "foundation/environments/IdValue.h"

namespace VORN::Build {

struct AndroidMinificationType : IdValue<AndroidMinificationType> {
    static AndroidMinificationType None() { return {{"none"}}; }
    static AndroidMinificationType ProGuard() { return {{"proguard"}}; }
    static AndroidMinificationType Gradle() { return {{"gradle"}}; }
    static AndroidMinificationType Default() { return None(); }
    static auto All() { return std::array{None(), ProGuard(), Gradle()}; }
};

} // namespace VORN::Build
