#include "zkWriteFile_MAC.h"

#include "zkLatin1.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFile_OLD.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkQuickTimeCheck.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkplatform/system.h"

namespace {

constexpr uint32_t kUnknownCode = zkplatform::fourCharCode("????");

}  // namespace

zkWriteFile_MAC::zkWriteFile_MAC()
    : mClassName(kClassName), mFRefNum(0), mHasTempFile(false), mTempFileWritten(false),
      mFileType(fileTypeOf(zkImage_OLD::kUnknown)), mCreator(kUnknownCode)
{
    setFileCreator();
}

zkWriteFile_MAC::zkWriteFile_MAC(std::wstring const& name, short fileFlag, short formatID)
    : zkWriteFile_MAC()
{
    setFileName(name);
    setFileFlag(fileFlag);
    setFormatID(formatID);
    setFileType(formatID);
    setFileCreator();
}

zkWriteFile_MAC::zkWriteFile_MAC(std::wstring const& name, short fileFlag, short formatID,
                                 std::wstring const& creator)
    : zkWriteFile_MAC(name, fileFlag, formatID)
{
    setFileCreator(creator);
}

zkWriteFile_MAC::~zkWriteFile_MAC()
{
    close();
}

void zkWriteFile_MAC::init()
{
    mFRefNum = 0;
    mTempFile.close();
}

std::wstring zkWriteFile_MAC::location(wchar_t const* suffix) const
{
    return mClassName + suffix;
}

std::wstring zkWriteFile_MAC::getFileName() const
{
    return zkFile_OLD::toVolumePath(zkWriteFile::getFileName());
}

uint32_t zkWriteFile_MAC::fileTypeOf(short formatID)
{
    switch (formatID) {
    case zkImage_OLD::kTXT: return zkplatform::fourCharCode("TEXT");
    case zkImage_OLD::kGIF: return zkplatform::fourCharCode("GIFf");
    case zkImage_OLD::kJPG: return zkplatform::fourCharCode("JPEG");
    case zkImage_OLD::kTIF: return zkplatform::fourCharCode("TIFF");
    case zkImage_OLD::kPNG: return zkplatform::fourCharCode("PNGf");
    case zkImage_OLD::kBMP: return zkplatform::fourCharCode("BMPf");
    case zkImage_OLD::kPCT: return zkplatform::fourCharCode("PICT");
    case zkImage_OLD::kPDF: return zkplatform::fourCharCode("PDF ");
    case zkImage_OLD::kSVG: return zkplatform::fourCharCode("SVG ");
    default: return kUnknownCode;
    }
}

void zkWriteFile_MAC::setFileType(short formatID) { mFileType = fileTypeOf(formatID); }

uint32_t zkWriteFile_MAC::stringToOSType(std::wstring const& text) const
{
    if (text.size() < 4)
        return kUnknownCode;
    uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = code * 256u + static_cast<uint32_t>(text[i]);
    return code;
}

void zkWriteFile_MAC::setFileCreator(std::wstring const& creator)
{
    mCreator = stringToOSType(creator);
}

void zkWriteFile_MAC::setFileCreator()
{
    if (isTextFile())
        setFileCreator(kDefaultTextFileCreator);
    else if (isPICTFile())
        setFileCreator(kDefaultPICTFileCreator);
    else
        setFileCreator(kDefaultImageFileCreator);
}

bool zkWriteFile_MAC::isPICTFile() const { return getFormatID() == zkImage_OLD::kPCT; }
bool zkWriteFile_MAC::isJPEGFile() const { return getFormatID() == zkImage_OLD::kJPG; }

short zkWriteFile_MAC::verifyFileName(std::wstring const& name)
{
    zkplatform::FileSpec spec;
    return static_cast<short>(zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(name), spec));
}

bool zkWriteFile_MAC::doesFileAlreadyExist(std::wstring const& name)
{
    return zkFile_OLD::doesFileExist(name);
}

void zkWriteFile_MAC::prepareFileName()
{
    std::wstring name = getFileName();
    if (name.size() > kMaxFileNameLength) {
        setError(zkError::kFileNameError, location(L"/prepareFileName/2"));
        return;
    }
    switch (getFileFlag()) {
    case kAddCounter:
        if (doesFileAlreadyExist(name)) {
            findUniqueFileName(name);
            if (!isError())
                setFileName(name);
        }
        break;
    case kThrowError:
        if (doesFileAlreadyExist(name))
            setError(zkError::kFileExistError, location(L"/prepareFileName/3"));
        break;
    default:  // replace, append and unknown flags write under the name as it is
        break;
    }
}

namespace {

// The counter goes before the extension of the last component: a dot in a folder name
// is no extension.
void splitAtExtension(std::wstring const& name, std::wstring& base, std::wstring& extension)
{
    std::wstring::size_type const separator = name.find_last_of(L":/");
    std::wstring::size_type const nameStart =
        separator == std::wstring::npos ? 0 : separator + 1;
    std::wstring::size_type dot = name.rfind(zkWriteFile::kExtensionSeparator);
    if (dot == std::wstring::npos || dot < nameStart)
        dot = name.size();
    base = name.substr(0, dot);
    extension = name.substr(dot);
}

// The counter is a 16-bit value; past 32767 there is no numbered name.
constexpr int kMaxCounter = 32767;

std::wstring numberedName(std::wstring const& base, std::wstring const& extension, int counter)
{
    return base + L"-" + std::to_wstring(counter) + extension;
}

}  // namespace

void zkWriteFile_MAC::findUniqueFileName(std::wstring& name)
{
    std::wstring base;
    std::wstring extension;
    splitAtExtension(name, base, extension);
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        std::wstring const candidate = numberedName(base, extension, counter);
        if (doesFileAlreadyExist(candidate))
            continue;
        if (candidate.size() > kMaxFileNameLength)
            break;
        name = candidate;
        return;
    }
    setError(zkError::kFileNameError, location(L"/findUniqueFileName/1"));
}

void zkWriteFile_MAC::deleteTempFile()
{
    if (!mHasTempFile)
        return;
    mTempFile.close();
    zkplatform::deleteFile(mTempFileSpec);
    mHasTempFile = false;
    mTempFileWritten = false;
}

void zkWriteFile_MAC::createFile(zkplatform::FileSpec const& spec, wchar_t const* failureLocation)
{
    int const status = zkplatform::createFile(spec, zkplatform::FinderCodes{mFileType, mCreator});
    if (status != zkplatform::kFileNoError) {
        deleteTempFile();
        setError(zkError::kFileCreateError, static_cast<short>(status), location(failureLocation));
        return;
    }
    mFileSpec = spec;
}

void zkWriteFile_MAC::createUnderNumberedName(std::wstring const& name)
{
    std::wstring base;
    std::wstring extension;
    splitAtExtension(name, base, extension);
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        zkplatform::FileSpec spec;
        int const status =
            zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(numberedName(base, extension, counter)), spec);
        if (status == zkplatform::kFileNoError)
            continue;
        if (status == zkplatform::kFileNotFound) {
            createFile(spec, L"/createNewFile/5");
            return;
        }
        deleteTempFile();
        setError(zkError::kFileCreateError, static_cast<short>(status),
                 location(L"/createNewFile/1"));
        return;
    }
    deleteTempFile();
    setError(zkError::kFileNameError, location(L"/findUniqueFileName/1"));
}

void zkWriteFile_MAC::createNewFile()
{
    std::wstring const name = getFileName();
    zkplatform::FileSpec spec;
    int const status = zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(name), spec);
    if (status == zkplatform::kFileNotFound) {
        createFile(spec, L"/createNewFile/5");
        return;
    }
    if (status != zkplatform::kFileNoError) {
        deleteTempFile();
        setError(zkError::kFileCreateError, static_cast<short>(status),
                 location(L"/createNewFile/4"));
        return;
    }
    switch (getFileFlag()) {
    case kAddCounter:
        createUnderNumberedName(name);
        break;
    case kReplace:
        mFileSpec = spec;
        zkplatform::setFinderCodes(spec, zkplatform::FinderCodes{mFileType, mCreator});
        break;
    case kThrowError:
        deleteTempFile();
        setError(zkError::kFileExistError, location(L"/createNewFile/2"));
        break;
    default:
        deleteTempFile();
        setError(zkError::kFileExistError, location(L"/createNewFile/3"));
        break;
    }
}

void zkWriteFile_MAC::createTempFile()
{
    zkplatform::FileSpec target;
    int status = zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(getFileName()), target);
    if (status != zkplatform::kFileNoError && status != zkplatform::kFileNotFound) {
        setError(zkError::kFileCreateError, static_cast<short>(status),
                 location(L"/createTempFile/1"));
        return;
    }
    status = zkplatform::createTemporaryFile(target, mTempFileSpec);
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileCreateError, static_cast<short>(status),
                 location(L"/createTempFile/3"));
        return;
    }
    mHasTempFile = true;
    mTempFileWritten = false;
}

void zkWriteFile_MAC::openTempFile()
{
    int const status = mTempFile.open(mTempFileSpec);
    if (status != zkplatform::kFileNoError) {
        deleteTempFile();
        setError(zkError::kFileOpenError, static_cast<short>(status), location(L"/openTempFile/1"));
    }
}

void zkWriteFile_MAC::exchangeFiles()
{
    int status = mTempFile.close();
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileCloseError, static_cast<short>(status),
                 location(L"/exchangeFiles/1"));
        deleteTempFile();
        return;
    }
    createNewFile();
    if (isError()) {
        deleteTempFile();
        return;
    }
    status = zkplatform::exchangeFiles(mTempFileSpec, mFileSpec);
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileExchangeError, static_cast<short>(status),
                 location(L"/exchangeFiles/2"));
        deleteTempFile();
        return;
    }
    status = zkplatform::deleteFile(mTempFileSpec);
    mHasTempFile = false;
    mTempFileWritten = false;
    if (status != zkplatform::kFileNoError)
        setError(zkError::kFileDeleteError, static_cast<short>(status),
                 location(L"/exchangeFiles/3"));
}

void zkWriteFile_MAC::verifyQuickTimeComponents()
{
    zkQuickTimeCheck::verifyComponents(*this, mClassName);
}

void zkWriteFile_MAC::open()
{
    if (getIsOpen())
        return;
    if (isTextFile()) {
        setIsOpen(true);
    } else if (isPICTFile()) {
        createTempFile();
        if (!isError())
            openTempFile();
        setIsOpen(!isError());
    } else {
        verifyQuickTimeComponents();
        if (!isError())
            createNewFile();
        setIsOpen(!isError());
    }
}

void zkWriteFile_MAC::writeString(std::wstring const& text)
{
    zkplatform::FileSpec spec;
    int status = zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(getFileName()), spec);
    if (status != zkplatform::kFileNoError && status != zkplatform::kFileNotFound) {
        setError(zkError::kFileNotFound, static_cast<short>(status), location(L"/writeString/1"));
        return;
    }
    std::string const bytes = zkLatin1::truncateLow8(text);
    status = zkplatform::replaceFileSafely(spec, bytes.data(), bytes.size());
    if (status != zkplatform::kFileNoError)
        setError(zkError::kFileWriteError, static_cast<short>(status), location(L"/writeString/2"));
}

void zkWriteFile_MAC::close()
{
    if (!getIsOpen())
        return;
    if (isPICTFile() && mHasTempFile) {
        // An exchange with a temporary file that received nothing would empty the target.
        if (isError() || !mTempFileWritten)
            deleteTempFile();
        else
            exchangeFiles();
    }
    setIsOpen(false);
}

void zkWriteFile_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteFile_MAC");
    if (!frame.isActive())
        return;
    short const tempRefNum = mTempFile.isOpen() ? 1 : 0;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short fRefNum,tempFRefNum: "), mFRefNum, tempRefNum);
    zkWriteFile::dump(level, frame.getPath());
}
