#pragma once

namespace VORN::Tarnox {

/// Describes a command's argument; this build keeps nothing of it.
struct ParamInfo {};

} // namespace VORN::Tarnox
