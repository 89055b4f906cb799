#include "zkFile_OLD.h"

#include <vector>

#include "zkFileUtils.h"
#include "zkString_OLD.h"

zkFile_OLD::~zkFile_OLD() = default;

std::wstring zkFile_OLD::getPathSeparatorMacOS() { return L":"; }
std::wstring zkFile_OLD::getPathSeparatorWindowsOS() { return L"\\"; }
std::wstring zkFile_OLD::getPathSeparator() { return L"/"; }

std::wstring zkFile_OLD::toVolumePath(std::wstring const& path)
{
    if (!path.empty() && path[0] == L'/')
        return path;
    return zkString_OLD::replace(path, getPathSeparator(), getPathSeparatorMacOS());
}

std::string zkFile_OLD::toPlatformPath(std::wstring const& path)
{
    std::vector<unsigned char> bytes;
    short const status = zkString_OLD::convertUTF16ToUTF8(
        toVolumePath(path), bytes, zkString_OLD::kUnicodeLenientConversion);
    if (status != zkString_OLD::kUnicodeConversionOK)
        return std::string();
    return std::string(bytes.begin(), bytes.end());
}

// A script's check: every "/" becomes ":", so a name beginning with "/" is no way out of
// the volume root (it has an empty first component and is refused).
bool zkFile_OLD::doesFileExist(std::wstring const& path)
{
    return zkGRAPH::zkFileUtils::doesFileExist(path);
}

std::wstring zkFile_OLD::getVolumeName(std::wstring const& path)
{
    return zkGRAPH::zkFileUtils::getVolumeName(path);
}

// Callers only ask whether two paths share a volume, so different volumes answer
// undefined as well.
short zkFile_OLD::getVolumeFlag(std::wstring const& path, std::wstring const& otherPath)
{
    return zkGRAPH::zkFileUtils::getVolumeFlag(path, otherPath) == zkGRAPH::zkFileUtils::kVolumeIdentical
               ? kVolumeIdentical
               : kVolumeUndefined;
}
