#pragma once

#include <string>

namespace VORN::Tarnox {

/// What a model's file holds, and what the cloud document holds for each model.
struct ModelStoredData {
    int Version = 0;  ///< Of the model's stored shape.
    std::string Data; ///< The model's own JSON text.
};

} // namespace VORN::Tarnox
