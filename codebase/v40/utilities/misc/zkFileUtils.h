#ifndef ZK_FILE_UTILS_H
#define ZK_FILE_UTILS_H

#include <string>

namespace zkGRAPH {

// Text operations on paths of the form volume/folder/.../file. Splitting never fails: a
// missing separator gives the empty text. Only doesFileExist asks the file system.
class zkFileUtils {
public:
    zkFileUtils() = delete;

    // Answers of getVolumeFlag.
    static constexpr short kVolumeUndefined = -1;
    static constexpr short kVolumeDifferent = 0;
    static constexpr short kVolumeIdentical = 1;

    static std::wstring getExtensionSeparator();
    static std::wstring getPathSeparator();
    static std::wstring getPathSeparatorMacOS();
    static std::wstring getPathSeparatorWindowsOS();

    // The text before the first "/".
    static std::wstring getVolumeName(std::wstring const& path);
    // The text before the last "/".
    static std::wstring getPath(std::wstring const& path);
    // The text after the last "/"; a bare name without any "/" gives the empty text.
    static std::wstring getFileName(std::wstring const& path);
    // The text after the last "." anywhere in the path, folders included.
    static std::wstring getExtension(std::wstring const& path);
    // Everything after the last "." becomes the extension (given without its dot).
    static void replaceExtension(std::wstring& path, std::wstring const& extension);
    static short getVolumeFlag(std::wstring const& path, std::wstring const& otherPath);

    // True for an existing file or folder below the volume root. The path's "/" become
    // volume separators, so a ":" inside a name adds a level; "." and ".." levels, NUL and
    // a path that does not start with a volume name are refused (false).
    static bool doesFileExist(std::wstring const& path);
    // True for a name that can stand as one level of a path: not empty, at most 255 bytes
    // in UTF-8, no "/", ":" or NUL, and neither "." nor "..".
    static bool verifyFileName(std::wstring const& name);
};

} // namespace zkGRAPH

#endif
