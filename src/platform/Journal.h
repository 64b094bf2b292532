#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace VORN::Platform {

/// Where the stand-in for a phone service puts what the service would have sent: "<data folder>/journals/<name>.jsonl",
/// one JSON object on each line. Any thread may append.
///
/// A full file (1 MB) replaces "<name>.jsonl.old", so a journal never fills the disk.
class Journal {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit Journal(std::string name) : _name(std::move(name)) {}

    std::filesystem::path Path() const;
    /// Writes "time", "event" and the fields. A line that cannot be written is dropped, as a lost report would be.
    void Append(const std::string& event, const Fields& fields) const;

private:
    std::string _name;
};

} // namespace VORN::Platform
