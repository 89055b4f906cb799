#include "zkFile_OLD.h"

#include <vector>

#include "zkString_OLD.h"
#include "zkplatform/files.h"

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

bool zkFile_OLD::doesFileExist(std::wstring const& path)
{
    std::string const platformPath = toPlatformPath(path);
    return !platformPath.empty() && zkplatform::objectExists(platformPath);
}

std::wstring zkFile_OLD::getVolumeName(std::wstring const& path)
{
    std::wstring::size_type const separator = path.find(getPathSeparator());
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

short zkFile_OLD::getVolumeFlag(std::wstring const& path, std::wstring const& otherPath)
{
    std::wstring const volume = getVolumeName(otherPath);
    if (path.find(getPathSeparator()) == std::wstring::npos || volume.empty())
        return kVolumeUndefined;
    return getVolumeName(path) == volume ? kVolumeIdentical : kVolumeUndefined;
}
