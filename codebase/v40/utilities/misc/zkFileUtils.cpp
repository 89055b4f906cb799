/*
 * Splits and edits path texts at their separators, and checks names and file existence. The
 * splitting functions work on "/" alone, while the existence check first turns each "/" into ":"
 * and the text into UTF-8 for the platform's file layer. Name checking uses the same conversion,
 * so its byte limit counts what that layer would receive.
 */
#include "zkFileUtils.h"

#include <vector>

#include "zkStringUtils.h"
#include "zkplatform/files.h"

namespace zkGRAPH {

namespace {

constexpr wchar_t kExtensionSeparator = L'.';
constexpr wchar_t kPathSeparator = L'/';
constexpr wchar_t kPathSeparatorMacOS = L':';
constexpr std::size_t kMaxNameBytes = 255;

// The path in the volume form the file layer reads, as UTF-8; false when it cannot be
// converted (a high surrogate with nothing after it).
bool toVolumeBytes(std::wstring const& path, std::string& bytes)
{
    std::wstring const volumeForm = zkStringUtils::replace(
        path, zkFileUtils::getPathSeparator(), zkFileUtils::getPathSeparatorMacOS());
    std::vector<unsigned char> utf8;
    if (zkStringUtils::convertUTF16ToUTF8(volumeForm, utf8, zkStringUtils::kUnicodeLenientConversion) !=
        zkStringUtils::kUnicodeConversionOK)
        return false;
    bytes.assign(utf8.begin(), utf8.end());
    return true;
}

} // namespace

std::wstring zkFileUtils::getExtensionSeparator() { return std::wstring(1, kExtensionSeparator); }
std::wstring zkFileUtils::getPathSeparator() { return std::wstring(1, kPathSeparator); }
std::wstring zkFileUtils::getPathSeparatorMacOS() { return std::wstring(1, kPathSeparatorMacOS); }
std::wstring zkFileUtils::getPathSeparatorWindowsOS() { return L"\\"; }

std::wstring zkFileUtils::getVolumeName(std::wstring const& path)
{
    // A path that begins with "/" also gives the empty text, as nothing stands before the
    // separator.
    std::size_t const slash = path.find(kPathSeparator);
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring zkFileUtils::getPath(std::wstring const& path)
{
    std::size_t const slash = path.rfind(kPathSeparator);
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring zkFileUtils::getFileName(std::wstring const& path)
{
    std::size_t const slash = path.rfind(kPathSeparator);
    return slash == std::wstring::npos ? std::wstring() : path.substr(slash + 1);
}

std::wstring zkFileUtils::getExtension(std::wstring const& path)
{
    // For "disk/a.tar.gz" this gives "gz", since the search runs from the end.
    std::size_t const dot = path.rfind(kExtensionSeparator);
    return dot == std::wstring::npos ? std::wstring() : path.substr(dot + 1);
}

void zkFileUtils::replaceExtension(std::wstring& path, std::wstring const& extension)
{
    // Without a dot the path stays unchanged; no extension is appended.
    std::size_t const dot = path.rfind(kExtensionSeparator);
    if (dot != std::wstring::npos)
        path.replace(dot + 1, std::wstring::npos, extension);
}

short zkFileUtils::getVolumeFlag(std::wstring const& path, std::wstring const& otherPath)
{
    std::wstring const otherVolume = getVolumeName(otherPath);
    // Both paths need a "/" before volumes can be compared, and the other one also needs text
    // before it.
    if (otherVolume.empty() || path.find(kPathSeparator) == std::wstring::npos)
        return kVolumeUndefined;
    return getVolumeName(path) == otherVolume ? kVolumeIdentical : kVolumeDifferent;
}

bool zkFileUtils::doesFileExist(std::wstring const& path)
{
    std::string bytes;
    // Every "/" has become ":", so the layer never sees a POSIX path from here: what a
    // script names stays below the volume root.
    return toVolumeBytes(path, bytes) && zkplatform::objectExists(bytes);
}

bool zkFileUtils::verifyFileName(std::wstring const& name)
{
    // Turning "/" into ":" first lets the single search for ":" below refuse both separators.
    std::wstring const volumeForm = zkStringUtils::replace(name, getPathSeparator(), getPathSeparatorMacOS());
    unsigned char pascalName[256];
    zkStringUtils::toPStr255(volumeForm, pascalName);
    // The length byte can't exceed 255, so a longer name never matches its own size here.
    if (volumeForm.empty() || pascalName[0] != volumeForm.size() || volumeForm == L"." || volumeForm == L"..")
        return false;
    if (volumeForm.find(kPathSeparatorMacOS) != std::wstring::npos || volumeForm.find(L'\0') != std::wstring::npos)
        return false;
    std::string bytes;
    // The limit is checked again in bytes: 200 characters of two bytes each pass the test above
    // but make 400 bytes and are refused.
    return toVolumeBytes(volumeForm, bytes) && bytes.size() <= kMaxNameBytes;
}

} // namespace zkGRAPH
