#pragma once

#include "json/mapping/JsonContext.h"

namespace VORN {

/// Stores a record as a set of files: one for the record, and one for each SerializeFile field below it, breadth first.
/// The caller supplies the storage. A file that is missing or broken reads as a record with its initial values.
class JsonFileSerializer {
public:
    /// Gives nothing when there is no such file.
    using GetFileTextDelegate = std::function<std::optional<std::string>(const std::string& filename)>;
    using WriteFileTextDelegate = std::function<void(const std::string& filename, const std::string& text)>;

    JsonFileSerializer(GetFileTextDelegate getFileText, WriteFileTextDelegate writeFileText)
        : _getFileText(std::move(getFileText)), _writeFileText(std::move(writeFileText)) {}

    void SerializeToMultipleFiles(const Type& type, const void* obj, const std::string& filename,
                                  JsonContext* context = nullptr) const;
    std::shared_ptr<void> DeserializeFromMultipleFiles(const Type& type, const std::string& filename,
                                                       JsonContext* context = nullptr) const;

    // One file only; its separate-file fields stay in the context's queue.
    void SerializeToFile(const Type& type, const void* obj, const std::string& filename,
                         JsonContext* context = nullptr) const;
    std::shared_ptr<void> DeserializeFromFile(const Type& type, const std::string& filename,
                                              JsonContext* context = nullptr) const;

private:
    JsonDict ReadFile(const std::string& filename) const;

    GetFileTextDelegate _getFileText;
    WriteFileTextDelegate _writeFileText;
};

} // namespace VORN
