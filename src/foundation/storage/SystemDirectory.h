/*
 * Gives an IDirectory by reference, so a forward declaration is enough.
 */
#pragma once

namespace VORN {

class IDirectory;

struct SystemDirectory {
    static IDirectory& GetWrapper();
};

} // namespace VORN
