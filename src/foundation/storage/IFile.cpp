/*
 * Builds the text and line operations of IFile on its virtual ReadAllBytes and WriteAllBytes, so
 * an implementation supplies only bytes and the encoding is handled here.
 */
#include "foundation/storage/IFile.h"

#include "core/Text.h"
#include "foundation/utilities/StringUtility.h"

namespace VORN {

// Zero is accepted.
FileStream IFile::Create(const std::string& path, int bufferSize) {
    if (bufferSize < 0) {
        throw ArgumentException("The buffer size cannot be negative.");
    }
    return Create(path);
}

// Throws whatever the path is, even if no such file exists.
void IFile::Encrypt(const std::string& path) {
    throw PlatformNotSupportedException(FileEncryptionNotSupported);
}

void IFile::Decrypt(const std::string& path) {
    throw PlatformNotSupportedException(FileEncryptionNotSupported);
}

std::string IFile::ReadAllText(const std::string& path, TextEncoding encoding) const {
    return Convert::Decode(ReadAllBytes(path), encoding);
}

std::vector<std::string> IFile::ReadAllLines(const std::string& path, TextEncoding encoding) const {
    auto lines = StringUtility::SplitStringOnNewlines(ReadAllText(path, encoding));
    // Text that ends in a newline leaves an empty last piece, which is not a line: "a\nb\n" gives
    // "a" and "b". back() needs at least one piece from the split, even for empty text.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

void IFile::WriteAllText(const std::string& path, std::string_view text, TextEncoding encoding) {
    WriteAllBytes(path, Convert::Encode(text, encoding));
}

void IFile::WriteAllLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding) {
    // The last line gets its newline too, and an empty list writes empty text.
    WriteAllText(path, Join(lines, "", [](const std::string& line) { return line + '\n'; }), encoding);
}

} // namespace VORN
