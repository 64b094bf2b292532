/*
 * Serves text files from the built-in data folder, one by path or a whole directory tree. The tree
 * version lists the files and passes each one to ReadAllText.
 */
#include "foundation/storage/ResourcesWrapper.h"

#include "foundation/storage/FileUtility.h"
#include "foundation/storage/IFile.h"
#include "foundation/storage/SystemFile.h"
#include "foundation/storage/TextFileContent.h"
#include "platform/Folders.h"

namespace VORN {

TextFileContent ResourcesWrapper::ReadAllText(const std::string& filePath) const {
    const std::filesystem::path file = Platform::Folders::BuiltIn() / filePath;
    if (!SystemFile::GetWrapper().Exists(file)) {
        return {};
    }
    // Only the last extension goes: "intro.en.txt" gives "intro.en".
    return {file.stem(), SystemFile::GetWrapper().ReadAllText(file)};
}

std::vector<TextFileContent> ResourcesWrapper::ReadAllTextForAllTextAssets(const std::string& directoryPath) const {
    std::vector<TextFileContent> contents;
    for (const auto& file :
         FileUtility::GetAllFilesInDirectoryRecursive(Platform::Folders::BuiltIn() / directoryPath)) {
        // Joining drops the left side when the right is absolute, so an absolute path passes
        // ReadAllText's folder prefix unchanged.
        contents.push_back(ReadAllText(file->FullName()));
    }
    return contents;
}

} // namespace VORN
