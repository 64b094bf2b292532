#pragma once

#include "content/vantor/ClientExperiment.h"

namespace VORN::Vantor {

/// The record of an applied update.
struct PinnedGamedata {
    std::string Version; ///< Of the application that applied it; any other ignores it.
    std::string Key;
    ClientExperiment Experiment;
};

} // namespace VORN::Vantor
