#pragma once

#include <concepts>

#include "core/Ref.h"

namespace VORN {

/// Data that lasts as long as the process and is never saved: one object for each type. Main thread only.
class Session {
public:
    struct ISessionData {};

    template <std::derived_from<ISessionData> T>
    static T& GetSessionData() {
        static T data;
        return data;
    }
};

} // namespace VORN
