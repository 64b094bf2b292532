#pragma once

#include <stdexcept>
#include <string>

namespace VORN::CrossPromo {

/// No renderer of the content's kind sits under the presenter.
struct RenderNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace VORN::CrossPromo
