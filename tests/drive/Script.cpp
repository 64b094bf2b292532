/*
 * Reads a script line by line, finds each line's command in a shared table and runs it.
 * ScriptCommand objects fill that table as they are constructed, so they must exist before
 * PlayScript looks them up. Play checks the number of words before the handler runs, the
 * ScriptLine readers convert single words, and PlayScript adds the line's number to whatever
 * either of them throws.
 */
#include "drive/Script.h"

#include "core/Format.h"
#include "core/Text.h"

#include <istream>
#include <map>

namespace VORN::Tarnox {
namespace {

struct Command {
    std::string Usage;
    size_t MinWords = 0;
    size_t MaxWords = 0;
    void (*Run)(const ScriptLine&) = nullptr;
};

// A static inside the function is built on first use, so ScriptCommand objects in other source
// files can register during static initialization, whatever order those files are initialized in.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

template <class T>
T Required(std::optional<T> number, const std::string& word) {
    if (!number) {
        throw DriveException(Format("\"{0}\" is not a number of the right kind.", word));
    }
    return *number;
}

void Play(Driver& game, std::ostream& out, const std::vector<std::string>& words) {
    const auto found = Commands().find(words.front());
    if (found == Commands().end()) {
        throw DriveException("There is no such command.");
    }
    const Command& command = found->second;
    // The first word is the command's name and is dropped, so `words` must not be empty;
    // PlayScript skips blank lines before it calls this.
    const ScriptLine line{game, out, {words.begin() + 1, words.end()}};
    if (line.Words.size() < command.MinWords || line.Words.size() > command.MaxWords) {
        throw DriveException("Usage: " + command.Usage);
    }
    command.Run(line);
}

} // namespace

int ScriptLine::Int(size_t index) const {
    return Required(TryParseInt(Words.at(index)), Words.at(index));
}

double ScriptLine::Number(size_t index) const {
    return Required(TryParseDouble(Words.at(index)), Words.at(index));
}

size_t ScriptLine::Choice(size_t index, std::string_view choices) const {
    const std::vector<std::string> names = Split(choices, '|');
    const auto found = std::ranges::find(names, Words.at(index));
    if (found == names.end()) {
        throw DriveException(Format("\"{0}\" is not one of {1}.", Words.at(index), choices));
    }
    return static_cast<size_t>(found - names.begin());
}

// An index equal to the number of words gives an empty string; a larger one breaks subspan's
// precondition.
std::string ScriptLine::Rest(size_t index) const {
    return Join(std::span(Words).subspan(index), " ");
}

ScriptCommand::ScriptCommand(std::string_view usage, void (*run)(const ScriptLine&)) {
    const std::vector<std::string> words = Split(usage, ' ');
    const size_t arguments = words.size() - 1;
    const auto optional = static_cast<size_t>(std::ranges::count(usage, '['));
    // Each "[" lowers the minimum by one. "grant TYPE ID VALUE [MULTIPLIER] [PLACEMENT]" has 5
    // arguments, 2 of them optional, so it takes 3 to 5 words. With "..." the maximum is
    // unbounded. A name registered again replaces its earlier entry.
    Commands()[words.front()] = {std::string(usage), arguments - optional,
                                 Contains(usage, "...") ? SIZE_MAX : arguments, run};
}

void PlayScript(Driver& game, std::istream& script, std::ostream& out) {
    std::string text;
    // Skipped lines are counted too, so the number in an error matches the script. HasQuit is
    // asked before each read, so nothing after a quit is played.
    for (int number = 1; !game.HasQuit() && std::getline(script, text); ++number) {
        const std::vector<std::string> words = SplitAny(text, WhiteSpace, SplitOptions::RemoveEmpty);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        try {
            Play(game, out, words);
        } catch (const std::exception& error) {
            // The original exception is passed along as the cause.
            throw DriveException(Format("line {0} ({1}): {2}", number, Trim(text), error), std::current_exception());
        }
    }
}

std::string DescribeScriptCommands() {
    return Join(Commands(), "\n", [](const auto& entry) { return "  " + entry.second.Usage; });
}

} // namespace VORN::Tarnox
