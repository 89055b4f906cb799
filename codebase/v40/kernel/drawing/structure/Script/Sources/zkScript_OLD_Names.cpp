// Source and target names: completed against the folder of the current document and
// checked against the file system before the statement reaches its receiver.

#include "zkScript_OLD.h"

#include <unistd.h>

#include <vector>

#include "zkArgument.h"
#include "zkAssign.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkFile_OLD.h"
#include "zkFunction.h"
#include "zkReadClipboard_MAC.h"
#include "zkReadResource.h"
#include "zkLong.h"
#include "zkShort.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"
#include "zkWriteFile_MAC.h"
#include "zkplatform/files.h"

namespace {

// Quotes around a name go, and the white characters just inside them; a lone quote
// leaves nothing.
std::wstring removeQuotes(std::wstring const& text)
{
    if (text.size() == 1 && text[0] == zkScript_OLD::kStringSpecifier)
        return std::wstring();
    if (text.size() >= 2 && text.front() == zkScript_OLD::kStringSpecifier &&
        text.back() == zkScript_OLD::kStringSpecifier)
        return zkString_OLD::dropWhiteSpacesEnding(text.substr(1, text.size() - 2));
    return text;
}

// A control character (an escape can write one) would let the check address one path and
// the writer, which cuts at NUL, another.
bool holdsControlCharacter(std::wstring const& name)
{
    for (wchar_t c : name) {
        if (c < 0x20)
            return true;
    }
    return false;
}

// Without a document (a new, unsaved one) relative names are completed against the
// host's working folder instead of the file system's root. Below the volume root it is
// written as a volume path like a document's folder, so that the checks, which read
// every name as a volume path, find what lies in it.
std::wstring documentFolder(zkUserSettings const* settings)
{
    std::wstring folder = settings ? settings->getFilePath() : std::wstring();
    if (!folder.empty())
        return folder;
    // A folder that cannot be told must not turn a name into one from the file system's root:
    // "." is refused by every check and every writer.
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr)
        return L".";
    std::string cwd(buffer.data());
    std::string volumePath;
    if (zkplatform::volumePathOf(cwd, volumePath) == zkplatform::kFileNoError)
        cwd = volumePath;
    return std::wstring(cwd.begin(), cwd.end());
}

// Only a first folder that names a volume for real makes a name a path from the volume root:
// below "/" an ordinary folder name (var, etc, tmp) would otherwise lead into the system's
// folders instead of the document's.
bool namesAVolume(std::wstring const& name, std::wstring const& folder)
{
    return zkplatform::namesVolume(zkFile_OLD::toPlatformPath(zkFile_OLD::getVolumeName(name)),
                                   zkFile_OLD::toPlatformPath(zkFile_OLD::getVolumeName(folder)));
}

} // namespace

bool zkScript_OLD::passesFileCheck(std::wstring const& path, bool isTarget) const
{
    // A working folder outside the volume root is the one folder written as a POSIX path, which
    // the existence check, reading every "/" as ":", would never find.
    if (!isTarget && !path.empty() && path[0] == L'/')
        return zkplatform::objectExists(zkFile_OLD::toPlatformPath(path));
    if (!isTarget)
        return zkFile_OLD::doesFileExist(path);
    short const result = zkWriteFile_MAC::verifyFileName(path);
    return result == zkplatform::kFileNoError || result == zkplatform::kFileNotFound;
}

// Turns the name into the path the receiver gets; false after an error was recorded.
bool zkScript_OLD::completeFileName(std::wstring& name, bool isTarget)
{
    std::wstring const separator = zkFile_OLD::getPathSeparator();
    name = zkString_OLD::replace(name, zkFile_OLD::getPathSeparatorMacOS(), separator);
    if (name.find(separator + separator) != std::wstring::npos || holdsControlCharacter(name)) {
        setArgumentError(zkError::kFileNameError);
        return false;
    }
    std::wstring const folder = documentFolder(mUserSettings);
    if (name.compare(0, separator.size(), separator) == 0) {
        name = folder + name;
        return true;
    }
    if (name.find(separator) == std::wstring::npos) {
        name = folder + separator + name;
        return true;
    }
    bool ok = false;
    if (zkFile_OLD::getVolumeFlag(name, folder) == zkFile_OLD::kVolumeIdentical) {
        ok = passesFileCheck(name, isTarget);
    } else if (namesAVolume(name, folder) && passesFileCheck(name, isTarget)) {
        ok = true;
    } else {
        name = folder + separator + name;
        ok = passesFileCheck(name, isTarget);
    }
    if (!ok)
        setArgumentError(isTarget ? zkError::kDirectoryNotFound : zkError::kFileNotFound);
    return ok;
}

void zkScript_OLD::evaluateTargetName()
{
    std::wstring name = removeQuotes(currentArgument());
    if (name.empty()) {
        setArgumentError(zkError::kStringTooShort);
        return;
    }
    if (!completeFileName(name, true))
        return;
    mAssign->addString(std::move(name));
    takeOverAssignError();
}

// A picture statement that ends with the clipboard as its source type has no source name to
// evaluate, yet draws from the clipboard all the same: it needs the picture the name's
// evaluator asks for.
void zkScript_OLD::verifyClipboardWithoutSourceName()
{
    long const n = static_cast<long>(mArguments.size());
    if (n < 1 || n >= getNumOfArguments(mFnIndex) ||
        getArgType(mFnIndex, n) != zkArgument::kSourceName)
        return;
    if (mAssign->getShort(n - 1) == zkExternal::kClipboard && !zkReadClipboard_MAC::verifyType())
        setError(zkError::kClipboardError, mLineNumber, mFnName, std::wstring());
}

void zkScript_OLD::evaluateSourceName()
{
    short const type =
        mFnIndex == zkFunction::kChartDataRead ? zkExternal::kFile : mAssign->getShort(mArgIndex - 1);
    std::wstring const& text = currentArgument();
    switch (type) {
    case zkExternal::kClipboard:
        if (!zkReadClipboard_MAC::verifyType()) {
            setError(zkError::kClipboardError, mLineNumber, mFnName, std::wstring());
            return;
        }
        mAssign->addString(std::wstring());
        break;
    case zkExternal::kResource: {
        std::wstring const name = removeQuotes(text);
        if (name.empty()) {
            setArgumentError(zkError::kStringTooShort);
            return;
        }
        if (zkShort::verifySyntax(name) != zkError::kNoError) {
            setArgumentError(zkError::kSyntaxError);
            return;
        }
        long const index = zkLong::toValue(name);
        if (index < 1 || index > 42 || !zkReadResource::verifyPictureIndex(static_cast<short>(index))) {
            setArgumentError(zkError::kResourceError);
            return;
        }
        mAssign->addString(name);
        break;
    }
    case zkExternal::kFile: {
        std::wstring name = removeQuotes(text);
        if (name.empty()) {
            setArgumentError(zkError::kStringTooShort);
            return;
        }
        if (!completeFileName(name, false))
            return;
        mAssign->addString(std::move(name));
        break;
    }
    case zkExternal::kStream: {
        // The name is kept like any other, so the arguments behind it keep their places.
        std::wstring const name = removeQuotes(text);
        if (text.empty()) {
            setArgumentError(zkError::kNotEnoughData);
            return;
        }
        mAssign->addString(name);
        break;
    }
    default:
        setArgumentError(zkError::kInvalidString);
        return;
    }
    takeOverAssignError();
}
