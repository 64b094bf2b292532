#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"

#include <vector>

namespace VORN::Ads {

/// Lets a discoverable class rule itself out where its ad source is not the one in use.
class IInstanceValidator {
public:
    virtual ~IInstanceValidator() = default;
    virtual bool IsValidInstance() const = 0;
};

/// How the library finds providers, request services and adapter hooks. Each offers itself in its own source file:
///
///     const Utils::Discoverable<BaseAdManagerProvider, MyProvider> provider("VORN.Ads.MyProvider");
namespace Utils {

template <class Base>
struct Candidate {
    const char* FullName;
    Shared<Base> (*Create)(const Log& logger);
};

/// In the order of their offers.
template <class Base>
std::vector<Candidate<Base>>& Candidates() {
    static std::vector<Candidate<Base>> candidates;
    return candidates;
}

/// `T` is given the logger if it has a constructor for one.
template <class Base, class T>
struct Discoverable {
    explicit Discoverable(const char* fullName) { Candidates<Base>().push_back({fullName, &Create}); }

    static Shared<Base> Create([[maybe_unused]] const Log& logger) {
        if constexpr (std::is_constructible_v<T, Log>)
            return New<T>(logger);
        else
            return New<T>();
    }
};

/// The one candidate that calls itself valid. With none or several it logs why and gives null.
template <std::derived_from<IInstanceValidator> Base>
Shared<Base> FindValidInstance(const Log& logger) {
    Shared<Base> found;
    std::vector<const char*> names;
    for (const Candidate<Base>& candidate : Candidates<Base>()) {
        try {
            if (Shared<Base> instance = candidate.Create(logger); instance->IsValidInstance()) {
                found = std::move(instance);
                names.push_back(candidate.FullName);
            }
        } catch (const std::exception& error) {
            logger.ErrorFormat("Exception while creating instance of type {0}. {1}", candidate.FullName, error.what());
        }
    }
    if (names.size() == 1)
        return found;
    logger.Error(names.empty() ? "Could not find any valid provider!"
                               : "We found multiple valid providers. This should not happen. The found types are:");
    for (const char* name : names)
        logger.Error(name);
    return nullptr;
}

} // namespace Utils
} // namespace VORN::Ads
