#pragma once

#include <string>
#include <string_view>

namespace VORN::Platform {

/// The one way out to a browser or a mail program. Main thread only.
///
/// Addresses come from downloaded data, so only web and mail addresses are taken, and no shell ever sees one. Each is
/// noted in the journal "urls"; a program is started only once launching is switched on, which tests never do.
class UrlOpener {
public:
    /// False when the address is refused or nothing could be started.
    static bool Open(std::string_view url);
    /// Whether it is an "http://", "https://" or "mailto:" address without control characters.
    static bool IsAllowed(std::string_view url);

    static void SetLaunching(bool launching);
    /// The last address that Open() took.
    static const std::string& LastOpened();
};

} // namespace VORN::Platform
