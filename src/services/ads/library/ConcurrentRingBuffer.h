#pragma once

#include <atomic>
#include <bit>
#include <optional>
#include <thread>
#include <vector>

namespace VORN::Ads {

/// A bounded queue without locks, for one producing and one consuming thread.
template <class T>
class ConcurrentRingBuffer {
public:
    /// The capacity is rounded up to a power of two, at least 2.
    explicit ConcurrentRingBuffer(unsigned capacity) : _entries(std::bit_ceil(std::max(capacity, 2u))) {}

    int Capacity() const { return static_cast<int>(_entries.size()); }
    int Count() const { return static_cast<int>(_producerCursor - _consumerCursor); }
    bool IsFull() const { return Count() == Capacity(); }

    /// Waits while the buffer is full.
    void Enqueue(T item) {
        while (IsFull())
            std::this_thread::yield();
        const int64_t next = _producerCursor + 1;
        Slot(next) = std::move(item);
        _producerCursor = next;
    }

    /// Waits while the buffer is empty.
    T Dequeue() {
        while (Count() == 0)
            std::this_thread::yield();
        const int64_t next = _consumerCursor + 1;
        T item = std::move(Slot(next));
        _consumerCursor = next;
        return item;
    }

    std::optional<T> TryDequeue() { return Count() > 0 ? std::optional(Dequeue()) : std::nullopt; }

private:
    static constexpr size_t CacheLineSize = 64;

    T& Slot(int64_t sequence) { return _entries[static_cast<size_t>(sequence) & (_entries.size() - 1)]; }

    std::vector<T> _entries;
    // Each has a cache line to itself, so that the two threads do not contend for one.
    alignas(CacheLineSize) std::atomic<int64_t> _consumerCursor = 0; ///< The last item taken.
    alignas(CacheLineSize) std::atomic<int64_t> _producerCursor = 0; ///< The last item published.
};

} // namespace VORN::Ads
