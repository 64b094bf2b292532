#pragma once

#include <string>
#include <vector>

namespace VORN {

struct TextFileContent {
    std::string Filename; ///< Without folder or extension.
    std::string Text;
};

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

/// Reads by path from the built-in data.
class ResourcesWrapper final : public IResources {
public:
    TextFileContent ReadAllText(const std::string& filePath) const override;
    std::vector<TextFileContent> ReadAllTextForAllTextAssets(const std::string& directoryPath) const override;
    /// No text is kept after it was read, so there is nothing to release.
    void UnloadUnusedAssets() override {}
};

} // namespace VORN
