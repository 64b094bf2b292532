#pragma once

#include <string>
#include <vector>

namespace VORN {

struct TextFileContent {
    std::string Filename; ///< Without folder or extension.
    std::string Text;
};

} // namespace VORN
