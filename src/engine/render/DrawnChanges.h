#pragma once

#include <atomic>
#include <cstdint>

namespace VORN {

/// Counts the changes to what the frames are drawn from that their draw lists do not show: pixels written into a
/// texture, a material's values or keywords, and any of these or a mesh made anew (which may take the place of one
/// just gone). A mesh's edited vertices show in the lists, by its version. A frame whose passes and lists are those of
/// the last one, with no such change between them, gives the same picture, and is not drawn again.
class DrawnChanges {
public:
    static void Note() { _count.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t Count() { return _count.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> _count = 0;
};

} // namespace VORN
