#pragma once

#include <memory>
#include <string>

namespace VORN {

/// One settings file that was read without error.
struct SettingsFile {
    std::shared_ptr<void> Record;
    std::string Text; ///< Only this tells an empty text or list from one that was left out.
};

} // namespace VORN
