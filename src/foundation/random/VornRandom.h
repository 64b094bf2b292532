#pragma once

#include "core/Exception.h"
#include "foundation/random/IRandomGen.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <ranges>

namespace VORN {

/// Anything that VornRandom::WeightedElement can pick: it has a field `Weight` or a method `Weight()`.
template <class T>
concept IWeightedElement =
    requires(const T& element) { int{element.Weight}; } || requires(const T& element) { int{element.Weight()}; };

/// Game decisions drawn from an exchangeable generator. Each operation always takes the same values from the generator,
/// so one seed gives the same decisions on every device. Copies share their generator. Not thread-safe.
class VornRandom {
public:
    /// Seeded from the clock.
    VornRandom();
    /// Seeded with the low 32 bits of `seed`.
    explicit VornRandom(std::int64_t seed);
    explicit VornRandom(std::shared_ptr<IRandomGen> randomGen) : _randomGen(std::move(randomGen)) {}

    void SetGenerator(std::shared_ptr<IRandomGen> randomGen) { _randomGen = std::move(randomGen); }

    std::uint32_t NextUint() { return _randomGen->NextUint(); }
    /// From 0 to 1, both included: clamp an index that is derived from it.
    float NextFloat() { return static_cast<float>(NextUint()) * 0x1p-32f; }
    float Value() { return NextFloat(); }
    bool Bool() { return NextFloat() > 0.5f; }

    /// `max` is excluded. An empty range gives `min` and draws nothing.
    int Range(int min, int max);
    /// `max` is included. An empty range gives `min` and draws nothing.
    float Range(float min, float max) { return max > min ? min + (max - min) * NextFloat() : min; }

    /// 0 for an empty collection.
    int RandomElementIndex(const std::ranges::sized_range auto& collection) {
        return Range(0, static_cast<int>(std::ranges::size(collection)));
    }

    /// Throws when `list` is empty.
    template <std::ranges::sized_range List>
    decltype(auto) RandomElement(List&& list) {
        if (std::ranges::empty(list)) {
            throw ArgumentException("Cannot pick from an empty list.");
        }
        return *std::next(std::ranges::begin(list), RandomElementIndex(list));
    }

    /// Draws until the element is not `lastPickedElement`. A list with nothing else to offer gives it again.
    template <std::ranges::sized_range List>
    decltype(auto) RandomElementNoRepeats(List&& list, const std::ranges::range_value_t<List>& lastPickedElement) {
        if (std::ranges::size(list) == 1) {
            return *std::ranges::begin(list);
        }
        const bool hasOther = std::ranges::count(list, lastPickedElement) < std::ranges::ssize(list);
        while (true) {
            decltype(auto) element = RandomElement(list);
            if (!hasOther || element != lastPickedElement) {
                return element;
            }
        }
    }

    void Shuffle(std::ranges::random_access_range auto&& list) {
        const auto first = std::ranges::begin(list);
        for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
            std::ranges::iter_swap(first + Range(0, count), first + (count - 1));
        }
    }

    /// Picks in proportion to weight. A list of values gives a pointer into it, a list of pointers or handles one of
    /// those; null when the list is empty or, with two or more elements, has no weight.
    template <std::ranges::sized_range List>
    auto WeightedElement(List&& list) {
        const auto handleOf = [](auto& element) {
            if constexpr (IWeightedElement<std::ranges::range_value_t<List>>) {
                return &element;
            } else {
                return element;
            }
        };
        using Handle = decltype(handleOf(*std::ranges::begin(list)));

        if (std::ranges::size(list) <= 1) {
            return std::ranges::empty(list) ? Handle() : handleOf(*std::ranges::begin(list));
        }
        int sum = 0;
        for (auto& element : list) {
            sum += WeightOf(*handleOf(element));
        }
        int remaining = Range(0, sum) + 1;
        for (auto& element : list) {
            remaining -= WeightOf(*handleOf(element));
            if (remaining < 1) {
                return handleOf(element);
            }
        }
        return Handle();
    }

private:
    static int WeightOf(const IWeightedElement auto& element) {
        if constexpr (requires { element.Weight(); }) {
            return element.Weight();
        } else {
            return element.Weight;
        }
    }

    std::shared_ptr<IRandomGen> _randomGen;
};

} // namespace VORN
