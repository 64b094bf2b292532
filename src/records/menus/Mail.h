#pragma once

#include <string>

namespace VORN::Tarnox {

/// One mail of the mail box.
// TODO(mail): its other fields, and the reading of the body's link and picture tags.
struct Mail {
    void Process() {}

    std::string ID;
};

} // namespace VORN::Tarnox
