#pragma once

#include <string>
#include <vector>

#include "foundation/storage/IResources.h"

namespace VORN {

/// Reads by path from the built-in data.
class ResourcesWrapper final : public IResources {
public:
    TextFileContent ReadAllText(const std::string& filePath) const override;
    std::vector<TextFileContent> ReadAllTextForAllTextAssets(const std::string& directoryPath) const override;
    /// No text is kept after it was read, so there is nothing to release.
    void UnloadUnusedAssets() override {}
};

} // namespace VORN
