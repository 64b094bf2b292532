#include "json/text/JsonReader.h"
#include "json/text/JsonWriter.h"

#include <cstdlib>

// Any bytes must read or fail without a crash, and whatever reads must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VORN;

    JsonReader reader({reinterpret_cast<const char*>(data), size});
    const auto tree = reader.Read();
    if (reader.Position() > size) {
        std::abort();
    }
    if (!tree) {
        return 0;
    }

    // The first trip may tidy the tree (1.0 becomes 1, stray bytes become U+FFFD); the second must change nothing.
    const auto tidied = JsonReader(JsonWriter::Write(*tree, JsonWriter::Layout::Indented)).Read();
    if (!tidied || JsonReader(JsonWriter::Write(*tidied)).Read() != tidied) {
        std::abort();
    }
    return 0;
}
