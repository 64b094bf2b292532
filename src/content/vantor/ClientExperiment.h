/*
 * Names an experiment and the variant chosen in it, compared by both and printed as
 * "default/default" when nothing is set.
 */
#pragma once

#include "content/vantor/ClientIdentifier.h"

#include <string>

namespace VORN::Vantor {

struct ClientExperiment {
    static ClientExperiment Default() { return {}; }
    std::string ToString() const { return Experiment + "/" + Variant; }
    bool operator==(const ClientExperiment&) const = default;

    std::string Experiment = "default";
    std::string Variant = DefaultVariant;
};

} // namespace VORN::Vantor
