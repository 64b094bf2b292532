#pragma once

#include <string>
#include <vector>

#include "foundation/storage/TextFileContent.h"

namespace VORN {

/// Text files that ship with the game.
class IResources {
public:
    virtual ~IResources() = default;

    /// Both texts are empty when there is no such file.
    virtual TextFileContent ReadAllText(const std::string& filePath) const = 0;
    /// At any depth, sorted by path.
    virtual std::vector<TextFileContent> ReadAllTextForAllTextAssets(const std::string& directoryPath) const = 0;
    virtual void UnloadUnusedAssets() = 0;
};

} // namespace VORN
