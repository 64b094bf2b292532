/*
 * Script commands that check what the game has written to its data folder, throwing DriveException
 * when a check fails. Patterns go through Matching; the text and line checks then read only the
 * last match in sorted order, while the size check reads every match.
 */
#include "drive/Script.h"

#include "engine/render/Bitmap.h"
#include "platform/Folders.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The files that the game writes into its data folder.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;
namespace fs = std::filesystem;

/// The files of the data folder that `pattern` names, sorted; its last part may hold "*" and "?".
std::vector<fs::path> Matching(const std::string& pattern) {
    const fs::path wanted = Platform::Folders::Persistent() / pattern;
    std::vector<fs::path> found;
    std::error_code error;
    // With an error code, the iterator over a missing folder is empty instead of throwing, so an
    // expected count of 0 holds there too. Only the last part of the pattern is matched; the
    // folder before it is taken as written.
    for (const fs::directory_entry& entry : fs::directory_iterator(wanted.parent_path(), error))
        if (fnmatch(wanted.filename().c_str(), entry.path().filename().c_str(), 0) == 0)
            found.push_back(entry.path());
    // Directory order is unspecified, and the users of found.back() need a fixed one. Paths sort
    // as text, so "log10" comes before "log9".
    std::ranges::sort(found);
    return found;
}

// A file that cannot be opened reads as empty.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const ScriptCommand commands[] = {
    {"expect-files PATTERN COUNT [WIDTHxHEIGHT]",
     [](Line line) {
         const std::vector<fs::path> found = Matching(line.Words[0]);
         if (static_cast<int>(found.size()) != line.Int(1))
             throw DriveException("expect-files: " + std::to_string(found.size()) + " files match " + line.Words[0]);
         if (line.Words.size() < 3)
             return;
         for (const fs::path& path : found) {
             const std::string bytes = Read(path);
             const auto size = Bitmap::Measure(std::as_bytes(std::span(bytes)));
             const std::string seen = std::to_string(size.Width) + "x" + std::to_string(size.Height);
             // Compared as text, so the script has to write the size plainly, as in 640x480.
             if (seen != line.Words[2])
                 throw DriveException("expect-files: " + path.filename().string() + " is " + seen);
         }
     }},
    {"expect-no-folder PATH",
     [](Line line) {
         // A plain file at that path fails this as well.
         if (fs::exists(Platform::Folders::Persistent() / line.Words[0]))
             throw DriveException("expect-no-folder: " + line.Words[0] + " is there");
     }},
    {"expect-file-text PATTERN TEXT...",
     [](Line line) {
         const std::vector<fs::path> found = Matching(line.Words[0]);
         if (found.empty())
             throw DriveException("expect-file-text: no file matches " + line.Words[0]);
         const std::string text = line.Rest(1);
         // "\n" in the text stands for a line break.
         std::string wanted;
         // Looks at two characters at a time; on a match the index also skips the "n", so the four
         // characters a\nb become three.
         for (size_t at = 0; at < text.size(); ++at)
             wanted += text.compare(at, 2, "\\n") == 0 ? (++at, '\n') : text[at];
         if (Read(found.back()).find(wanted) == std::string::npos)
             throw DriveException("expect-file-text: " + found.back().filename().string() + " lacks " + text);
     }},
    {"expect-file-lines PATTERN MIN MAX",
     [](Line line) {
         const std::vector<fs::path> found = Matching(line.Words[0]);
         if (found.empty())
             throw DriveException("expect-file-lines: no file matches " + line.Words[0]);
         const std::string text = Read(found.back());
         // Counts line breaks, so a last line without one is left out. Both limits below are
         // inclusive.
         const auto lines = static_cast<int>(std::ranges::count(text, '\n'));
         if (lines < line.Int(1) || lines > line.Int(2))
             throw DriveException("expect-file-lines: " + found.back().filename().string() + " has " +
                                  std::to_string(lines) + " lines");
     }},
};

} // namespace
} // namespace VORN::Tarnox
