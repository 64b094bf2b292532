/*
 * Checks an address against a few schemes, keeps and journals it, and passes it to xdg-open as a
 * child process. Two file-wide variables, the launch switch and the last address, are shared by
 * the static methods without a lock.
 */
#include "platform/UrlOpener.h"

#include "core/EngineLog.h"
#include "core/Text.h"
#include "platform/Journal.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace VORN::Platform {
namespace {

bool launchPrograms = false;
std::string lastOpened;

// Takes the address by value because posix_spawnp wants writable argument strings. True means that
// the child was started; its exit status is dropped.
bool Launch(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        EngineLog::Warning("No link can be opened: xdg-open is not installed.");
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        EngineLog::Warning("Refused to open " + PercentEncode(url.substr(0, url.find('?'))));
        return false;
    }
    // Stored before launching, so it also names an address that failed to start or was taken with
    // launching off.
    lastOpened = url;
    // The query is left out: it may carry the player's ids or a token.
    Journal("urls").Append("open", {{"url", lastOpened.substr(0, lastOpened.find_first_of("?#"))}});
    return !launchPrograms || Launch(lastOpened);
}

bool UrlOpener::IsAllowed(std::string_view url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

void UrlOpener::SetLaunching(bool launching) {
    launchPrograms = launching;
}

const std::string& UrlOpener::LastOpened() {
    return lastOpened;
}

} // namespace VORN::Platform
