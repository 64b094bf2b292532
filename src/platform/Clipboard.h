#pragma once

#include <string>

namespace VORN::Platform {

/// The system's clipboard while there is a window, else one that this process keeps to itself. Main thread only.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

} // namespace VORN::Platform
