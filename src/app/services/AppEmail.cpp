/*
 * Chained calls collect the encoded parts of a mail link, and Send joins them and hands the link
 * to the platform's URL opener.
 */
#include "app/services/AppEmail.h"

#include "core/Text.h"
#include "platform/UrlOpener.h"

namespace VORN::Tarnox {

AppEmail& AppEmail::SetAddress(std::string_view address) {
    _emailAddress = PercentEncode(address);
    return *this;
}

AppEmail& AppEmail::SetSubject(std::string_view subject) {
    _subject = PercentEncode(subject);
    return *this;
}

AppEmail& AppEmail::AddToBody(std::string_view line) {
    // The line break is added already encoded, since encoding "%0A" would turn its percent sign
    // into "%25".
    _body += PercentEncode(line) + "%0A";
    return *this;
}

void AppEmail::Send() const {
    Platform::UrlOpener::Open("mailto:" + _emailAddress + "?subject=" + _subject + "&body=" + _body);
}

} // namespace VORN::Tarnox
