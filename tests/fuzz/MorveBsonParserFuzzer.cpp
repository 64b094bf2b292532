#include "profile/imports/MorveBsonParser.h"

// Whatever the bytes, the parser returns or throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        VORN::Tarnox::MorveBsonApi::ParseFile({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
    }
    return 0;
}
