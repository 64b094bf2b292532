#include "records/content/KeyReference.h"

#include <atomic>

namespace VORN::Tarnox {

ReferenceCacheKey::ReferenceCacheKey() {
    static std::atomic<uint64_t> next = 0; // Records are made by the workers that parse game data.
    _value = next++;
}

} // namespace VORN::Tarnox
