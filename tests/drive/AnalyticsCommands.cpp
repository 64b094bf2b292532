/*
 * Lets a drive script assert on, or print, the analytics events gathered in the driver's
 * SentEvents. Both expectations compare events through Matches and pass over those already marked
 * as Checked; expect-event sets that mark, so the order of the script's lines decides which event
 * each one claims. A failed expectation throws a DriveException whose text shows the events as
 * JSON.
 */
#include "core/Format.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <ostream>

// The commands that check the analytics events that the game logged.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;
constexpr double EventWaitSeconds = 5;

std::string ValueText(const Platform::AnalyticsParameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // The choice is made at compile time because returning a value that is not text as a
            // string would not compile.
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return Format("{0}", value);
        },
        parameter.Value);
}

/// Whether the event is that one and has each KEY=VALUE of the words from 1 on. A number matches a number of the
/// same value, so "time=0" matches 0.0.
bool Matches(const Driver::SentEvent& event, Line line) {
    if (event.Name != line.Words[0])
        return false;
    for (size_t i = 1; i < line.Words.size(); ++i) {
        const std::string& pair = line.Words[i];
        // The first equals sign splits the pair, so "query=a=b" looks for the value "a=b".
        // Parameters that the line does not name are ignored.
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw DriveException("expect-event: " + pair + " is not KEY=VALUE");
        const std::string key = pair.substr(0, equals);
        const std::string expected = pair.substr(equals + 1);
        const auto found = std::ranges::find(event.Parameters, key, &Platform::AnalyticsParameter::Name);
        if (found == event.Parameters.end())
            return false;
        // The whole word must read as a number: "3s" stops at the s and an empty value reads
        // nothing, so neither matches. The small tolerance lets a decimal text match a computed
        // double.
        if (const auto* number = std::get_if<double>(&found->Value)) {
            char* end = nullptr;
            const double wanted = std::strtod(expected.c_str(), &end);
            if (end == expected.c_str() || *end != '\0' || std::abs(*number - wanted) > 1e-6)
                return false;
        } else if (ValueText(*found) != expected) {
            return false;
        }
    }
    return true;
}

std::string Describe(const Driver::SentEvent& event) {
    JsonDict parameters;
    for (const Platform::AnalyticsParameter& parameter : event.Parameters)
        if (parameter.Name != "event_id")
            std::visit([&](const auto& value) { parameters[parameter.Name] = value; }, parameter.Value);
    return JsonDict{{"event", event.Name}, {"parameters", std::move(parameters)}}.Serialize();
}

/// Waits a little for an event that no earlier line has expected, and marks it: two lines expect two events.
void ExpectEvent(Line line) {
    Driver::SentEvent* matched = nullptr;
    // The comma expression stores the event's address and then yields true. As the catch block
    // below ends in a throw, the mark is set only after the wait has succeeded.
    const auto find = [&] {
        for (Driver::SentEvent& event : line.Game.SentEvents)
            if (!event.Checked && Matches(event, line))
                return matched = &event, true;
        return false;
    };
    try {
        line.Game.WaitUntil("the event " + line.Rest(0), find, EventWaitSeconds);
    } catch (const DriveException&) {
        std::string sent;
        // Events of the same name are listed even if marked, which shows whether a value differed
        // or an earlier line had already claimed the event.
        for (const Driver::SentEvent& event : line.Game.SentEvents)
            if (event.Name == line.Words[0])
                sent += "\n  " + Describe(event) + (event.Checked ? " (expected before)" : "");
        throw DriveException("expect-event: no " + line.Rest(0) + (sent.empty() ? " was sent" : "; sent:" + sent));
    }
    matched->Checked = true;
}

// Looks at what has been sent so far, without waiting, so an event that comes later goes
// unnoticed. It marks nothing.
void ExpectNoEvent(Line line) {
    for (const Driver::SentEvent& event : line.Game.SentEvents)
        if (!event.Checked && Matches(event, line))
            throw DriveException("expect-no-event: sent " + Describe(event));
}

const ScriptCommand commands[] = {
    {"expect-event NAME [KEY=VALUE]...", &ExpectEvent},
    {"expect-no-event NAME [KEY=VALUE]...", &ExpectNoEvent},
    {"events [NAME]",
     [](Line line) {
         for (const Driver::SentEvent& event : line.Game.SentEvents)
             if (line.Words.empty() || event.Name == line.Words[0])
                 line.Out << Describe(event) << std::endl;
     }},
};

} // namespace
} // namespace VORN::Tarnox
