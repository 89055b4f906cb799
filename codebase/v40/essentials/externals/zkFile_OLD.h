#ifndef ZKFILE_OLD_H
#define ZKFILE_OLD_H

// Path rules of the old generation. Paths come with "/" between components, as the running
// system writes them, or with ":" as volume paths do; the first component names the volume
// (Disk in Disk:Users:chart.png).

#include <string>

class zkFile_OLD {
public:
    static constexpr short kVolumeUndefined = -1;
    static constexpr short kVolumeDifferent = 0;
    static constexpr short kVolumeIdentical = 1;

    virtual ~zkFile_OLD();

    static std::wstring getPathSeparatorMacOS();
    static std::wstring getPathSeparatorWindowsOS();
    static std::wstring getPathSeparator();

    // True when something that is not addressed as a folder (no trailing separator) exists
    // at the path read as a volume path: every "/" counts as ":".
    static bool doesFileExist(std::wstring const& path);
    static std::wstring getVolumeName(std::wstring const& path);
    static short getVolumeFlag(std::wstring const& path, std::wstring const& otherPath);

    // The path with ":" between its components; a path starting with "/" is a system path
    // and stays as it is.
    static std::wstring toVolumePath(std::wstring const& path);
    // The full path as the file layer takes it (UTF-8, nothing shortened or reduced) of
    // toVolumePath. A bare name lies in the working directory. Empty when the text cannot be converted.
    static std::string toPlatformPath(std::wstring const& path);

    void dump() const {}
};

#endif
