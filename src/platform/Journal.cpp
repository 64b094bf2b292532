/*
 * Turns an event into one line of JSON and appends it to the journal's file, which is moved aside
 * once it passes the size limit.
 */
#include "platform/Journal.h"

#include "core/DateTime.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace VORN::Platform {
namespace {

constexpr uintmax_t MaxFileBytes = 1 << 20;

// One lock for all journals, so writing and renaming cannot interleave between threads.
std::mutex fileMutex;

} // namespace

std::filesystem::path Journal::Path() const {
    return Folders::Persistent() / "journals" / (_name + ".jsonl");
}

void Journal::Append(const std::string& event, const Fields& fields) const {
    nlohmann::ordered_json line{{"time", DateTime::UtcNow().ToIso8601()}, {"event", event}};
    for (const auto& [key, value] : fields) {
        line[key] = value;
    }
    const auto path = Path();
    const std::scoped_lock lock(fileMutex);
    try {
        // `replace` swaps invalid UTF-8 for a substitute character; the default would throw an
        // exception that the handler below does not catch.
        AppendFile(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        // Checked after writing, so the file may exceed the limit by its last line.
        if (std::filesystem::file_size(path) > MaxFileBytes) {
            std::filesystem::rename(path, path.native() + ".old");
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Logging this would make a breadcrumb, and so come back here.
    }
}

} // namespace VORN::Platform
