#pragma once

namespace VORN {

class IFile;

/// The real files and directories; their operations are reached through the interfaces only.
struct SystemFile {
    static IFile& GetWrapper();
};

} // namespace VORN
