#pragma once

#include "drive/Driver.h"

#include <iosfwd>
#include <vector>

namespace VORN::Tarnox {

/// One line of a script, as its command sees it.
struct ScriptLine {
    /// These throw DriveException for a word that is not of the kind.
    int Int(size_t index) const;
    double Number(size_t index) const;
    /// The place of the word among `choices`, which are separated by "|".
    size_t Choice(size_t index, std::string_view choices) const;
    /// The words from there on, joined by spaces.
    std::string Rest(size_t index) const;

    Driver& Game;
    std::ostream& Out;              ///< For lines of JSON only.
    std::vector<std::string> Words; ///< After the command's name; as many as its usage allows.
};

/// Adds a command to the script language, from any source file of the driver:
///
///     const ScriptCommand frames("frames N", [](const ScriptLine& line) { line.Game.Frames(line.Int(0)); });
///
/// In the usage, a word in brackets may be left out and a last word that ends in "..." may be several.
struct ScriptCommand {
    ScriptCommand(std::string_view usage, void (*run)(const ScriptLine&));
};

/// Plays line by line until the script ends or quits. Empty lines and those that start with "#" are skipped.
/// Throws DriveException, naming the line, at the first that fails.
void PlayScript(Driver& game, std::istream& script, std::ostream& out);

/// The usage of every command, one to a line.
std::string DescribeScriptCommands();

} // namespace VORN::Tarnox
