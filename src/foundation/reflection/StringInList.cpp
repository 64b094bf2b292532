/*
 * Keeps a process-wide table from a type and a method name to a function that gives texts.
 * `AddSource` fills it and the constructor reads it once, so a source must be added before an
 * attribute that names it is built.
 */
#include "foundation/reflection/StringInList.h"

#include "core/EngineLog.h"
#include "core/Type.h"

#include <map>
#include <mutex>

namespace VORN {
namespace {

using Sources = std::map<std::pair<const Type*, std::string>, StringInList::Source, std::less<>>;

std::mutex sourcesMutex;

// Built on first use, so `AddSource` can run from static initializers in any order.
Sources& AllSources() {
    static Sources sources;
    return sources;
}

StringInList::Source FindSource(const Type& type, std::string_view methodName) {
    const std::scoped_lock lock(sourcesMutex);
    const auto found = AllSources().find(std::pair(&type, std::string(methodName)));
    return found == AllSources().end() ? nullptr : found->second;
}

} // namespace

StringInList::StringInList(const Type& type, std::string_view methodName) {
    const Source source = FindSource(type, methodName);
    if (!source) {
        EngineLog::Write(LogType::Error,
                         "NO SUCH METHOD " + std::string(methodName) + " FOR " + std::string(type.FullName));
        return;
    }
    // Runs after `FindSource` has released the lock, so a source may itself call `AddSource`.
    List = source();
}

bool StringInList::AddSource(const Type& type, std::string_view methodName, Source source) {
    const std::scoped_lock lock(sourcesMutex);
    AllSources()[std::pair(&type, std::string(methodName))] = source;
    return true;
}

} // namespace VORN
