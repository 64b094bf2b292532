#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Builds a "mailto:" link. All text is percent-encoded, so none of it can add a field to the mail.
class AppEmail {
public:
    AppEmail& SetAddress(std::string_view address);
    AppEmail& SetSubject(std::string_view subject);
    /// Each adds one line.
    AppEmail& AddToBody(std::string_view line);
    AppEmail& AddToBody(const std::string& key, const std::string& value) { return AddToBody(key + ": " + value); }
    AppEmail& AddToBreakLineToBody() { return AddToBody("\n"); }

    /// Opens the device's mail program.
    void Send() const;

private:
    std::string _emailAddress;
    std::string _subject;
    std::string _body;
};

} // namespace VORN::Tarnox
