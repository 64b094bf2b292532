#pragma once

#include "content/vantor/NotfoundException.h"
#include "content/vantor/UnavailableException.h"
#include "core/Ref.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"

// What the readers of client manifests and of game data share.

namespace VORN::Vantor {

/// Throws `NotfoundException` with `missing` as its message.
inline std::string ReadDocument(const IStorage& storage, const std::string& key, const std::string& missing) {
    try {
        return Convert::ToBytes(storage.ReadStream(key));
    } catch (const FileNotFoundException&) {
        throw NotfoundException(missing, std::current_exception());
    }
}

/// Asks the readers in order and gives the first answer, or the last failure. One that is not the last and sees at
/// once that it lacks the document is passed over, as its failure would be.
template <class Reader, class Identifier>
Task<std::string> ReadFirst(std::vector<Shared<Reader>> readers,
                            Task<std::string> (Reader::*read)(Identifier, CancellationToken), Identifier identifier,
                            CancellationToken ct, std::string_view what) {
    for (const Shared<Reader>& reader : readers) {
        if (&reader != &readers.back() && reader->Lacks(identifier))
            continue;
        try {
            co_return co_await (*reader.*read)(identifier, ct);
        } catch (...) {
            if (&reader == &readers.back())
                throw;
        }
    }
    throw UnavailableException(Format("No readers available for {0}", what));
}

} // namespace VORN::Vantor
