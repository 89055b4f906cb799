/*
 * Writes text, PDF and encoded images to a file, with Finder type and creator codes.
 * prepareFileName() settles the name first; the writers then turn their input into bytes, and
 * storeBytes() puts these either into a replacement of the target or, for an opened PICT target,
 * into a temporary file that close() exchanges with the target. A look at the target and the name
 * before numbering are remembered between these steps. Failures are recorded through setError()
 * with a location string, so callers check isError() after a call.
 */
#include "zkWriteFile_MAC.h"

#include <exception>
#include <optional>

#include "zkStreamStringOut.h"
#include "zkplatform/quartz_bitmap.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFile_OLD.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkPictureDrawing.h"
#include "zkQuickTimeCheck.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkplatform/system.h"

namespace {

// Stands for a format without a code in fileTypeOf() and for a creator text that is too short.
constexpr uint32_t kUnknownCode = zkplatform::fourCharCode("????");

}  // namespace

// The body picks the creator for the format id the base starts with. Virtual calls made from here
// do not reach overrides in a further derived class.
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
    // Has to follow setFormatID(): the default creator depends on the current format, and the
    // choice made by the delegated constructor came before the format was known.
    setFileCreator();
}

zkWriteFile_MAC::zkWriteFile_MAC(std::wstring const& name, short fileFlag, short formatID,
                                 std::wstring const& creator)
    : zkWriteFile_MAC(name, fileFlag, formatID)
{
    // Runs after the delegated constructor and so replaces the default creator it chose.
    setFileCreator(creator);
}

// A PICT target destroyed while still open is completed here: close() exchanges its temporary file
// with the target if it was written and no error is recorded.
zkWriteFile_MAC::~zkWriteFile_MAC()
{
    close();
}

// Closes the temporary file but does not delete it. mHasTempFile stays as it is, so
// deleteTempFile() can still remove the file later.
void zkWriteFile_MAC::init()
{
    mFRefNum = 0;
    mTempFile.close();
}

std::wstring zkWriteFile_MAC::location(wchar_t const* suffix) const
{
    return mClassName + suffix;
}

// Converts the stored name at each call, so the result may differ in form from what setFileName()
// received. Names compared with each other in this class should both come from this getter.
std::wstring zkWriteFile_MAC::getFileName() const
{
    return zkFile_OLD::toVolumePath(zkWriteFile::getFileName());
}

// The code is more than a label in the Finder: encodeAhead() and writeCGImage() pass it to the
// exporter to select the encoding. Codes have exactly four characters, hence the trailing space
// for PDF and SVG.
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

// Packs the first four characters, first one highest, and ignores the rest: TEXT gives 0x54455854.
// Each character must be at most 255 to keep to its own byte. A text shorter than four characters
// gives the unknown code.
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

// Chooses by the current format id, so it must be called again after the format changes. It
// overwrites a creator set explicitly before.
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

// Returns the status of the lookup, not a yes or no: kFileNoError means that the name is taken,
// kFileNotFound that it is free and can be created.
short zkWriteFile_MAC::verifyFileName(std::wstring const& name)
{
    zkplatform::FileSpec spec;
    return static_cast<short>(zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(name), spec));
}

// Asks about the very path the target creates, system paths included, so that numbered
// names and the refusal to overwrite protect every file the target could replace.
bool zkWriteFile_MAC::doesFileAlreadyExist(std::wstring const& name)
{
    return zkplatform::objectExists(zkFile_OLD::toPlatformPath(name));
}

// Applies the file flag to the name before anything is written. With kAddCounter and an existing
// plan.pdf, the stored name becomes plan-1.pdf, while mNumbering keeps plan.pdf as given and
// plan-1.pdf as prepared. A name beyond the length limit is refused whatever the flag.
void zkWriteFile_MAC::prepareFileName()
{
    std::wstring name = getFileName();
    if (name.size() > kMaxFileNameLength) {
        setError(zkError::kFileNameError, location(L"/prepareFileName/2"));
        return;
    }
    mNumbering = Numbering{name, name};
    switch (getFileFlag()) {
    case kAddCounter:
        if (doesFileAlreadyExist(name)) {
            findUniqueFileName(name);
            if (!isError()) {
                setFileName(name);
                // Read back through the getter, because commitReplacement() compares it with
                // getFileName() and not with the raw candidate.
                mNumbering.prepared = getFileName();
            }
        }
        break;
    case kThrowError:
        if (doesFileAlreadyExist(name))
            setError(zkError::kFileExistError, location(L"/prepareFileName/3"));
        break;
    default:  // replace, append and unknown flags write under the name as it is
        // The result is not needed: a refusal has recorded its error, and otherwise the look is
        // kept in mLook for the write that follows.
        refuseUnwritable(name, L"/prepareFileName/5");
        break;
    }
}

namespace {

// What a save may not write under a name: something other than a file (a folder, a device,
// a pipe, a socket), or a file this process may not write.
bool isRefusedTarget(int status)
{
    return status == zkplatform::kFileNotAFile || status == zkplatform::kFilePermission;
}

}  // namespace

// Returns true only after recording an error. A name that cannot be turned into a path returns
// false here, since createCFWriteStream() reports that case when the write begins.
bool zkWriteFile_MAC::refuseUnwritable(std::wstring const& name, wchar_t const* failureLocation)
{
    // Drops the look at an earlier name first, so that no exit from this method leaves an outdated
    // one behind.
    mLook.reset();
    std::string posix;
    if (zkplatform::toPosixPath(zkFile_OLD::toPlatformPath(name), posix) != zkplatform::kFileNoError)
        return false;
    zkplatform::ReplaceableTarget const seen = zkplatform::lookAtReplaceable(posix);
    if (!isRefusedTarget(seen.status)) {
        // Kept for two later users: createCFWriteStream() reuses the path while the name is
        // unchanged, and takeLook() hands the seen state to the replacement.
        mLook = TargetLook{name, std::move(posix), seen};
        return false;
    }
    setError(zkError::kFileWriteError, static_cast<short>(seen.status), location(failureLocation), name);
    return true;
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
    // A dot before the last component does not count: disk:v1.2:plan has no extension and becomes
    // disk:v1.2:plan-1. Without a dot the whole name is the base and the extension is empty.
    if (dot == std::wstring::npos || dot < nameStart)
        dot = name.size();
    base = name.substr(0, dot);
    extension = name.substr(dot);
}

// The counter is a 16-bit value; past 32767 there is no numbered name.
constexpr int kMaxCounter = 32767;

// Base plan, extension .pdf and counter 3 give plan-3.pdf; the extension already carries its dot.
std::wstring numberedName(std::wstring const& base, std::wstring const& extension, int counter)
{
    return base + L"-" + std::to_wstring(counter) + extension;
}

}  // namespace

void zkWriteFile_MAC::findUniqueFileName(std::wstring& name)
{
    int counter = 1;
    findFreeNumberedName(name, counter);
}

// The counter is both input and output: it enters as the first number to try and leaves one past
// the number used. With plan-1.pdf and plan-2.pdf present and counter 1, the name becomes
// plan-3.pdf and the counter 4, so a caller that loses that name can go on from there. On failure
// the name is unchanged and an error is recorded.
bool zkWriteFile_MAC::findFreeNumberedName(std::wstring& name, int& counter)
{
    std::wstring base;
    std::wstring extension;
    splitAtExtension(name, base, extension);
    for (; counter <= kMaxCounter; ++counter) {
        std::wstring const candidate = numberedName(base, extension, counter);
        if (doesFileAlreadyExist(candidate))
            continue;
        // Higher counters do not make the name shorter, so once a free candidate is too long the
        // search ends.
        if (candidate.size() > kMaxFileNameLength)
            break;
        name = candidate;
        ++counter;
        return true;
    }
    setError(zkError::kFileNameError, location(L"/findUniqueFileName/1"));
    return false;
}

// Does nothing without a temporary file, so error paths shared with the other formats can call it
// too. The file is closed before it is deleted, and the status of the deletion is ignored.
void zkWriteFile_MAC::deleteTempFile()
{
    if (!mHasTempFile)
        return;
    mTempFile.close();
    zkplatform::deleteFile(mTempFileSpec);
    mHasTempFile = false;
    mTempFileWritten = false;
}

// kFileExists comes back without a recorded error and with the temporary file intact, because the
// caller can still try another number or follow the file flag. Other failures are final: they are
// recorded and the temporary file is removed. mFileSpec changes only on success.
int zkWriteFile_MAC::createFile(zkplatform::FileSpec const& spec, wchar_t const* failureLocation)
{
    int const status = zkplatform::createFile(spec, zkplatform::FinderCodes{mFileType, mCreator});
    if (status == zkplatform::kFileExists)
        return status;  // another writer took the name in the meantime
    if (status != zkplatform::kFileNoError) {
        deleteTempFile();
        setError(zkError::kFileCreateError, static_cast<short>(status), location(failureLocation));
        return status;
    }
    mFileSpec = spec;
    return status;
}

// Here the creation itself decides whether a number is free, so a name taken between lookup and
// creation only moves the loop to the next number. The file made is remembered in mFileSpec; the
// stored file name does not change.
void zkWriteFile_MAC::createUnderNumberedName(std::wstring const& name)
{
    std::wstring base;
    std::wstring extension;
    splitAtExtension(name, base, extension);
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        zkplatform::FileSpec spec;
        int const status =
            zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(numberedName(base, extension, counter)), spec);
        // The lookup succeeded, which means that a file of this name exists.
        if (status == zkplatform::kFileNoError)
            continue;
        if (status == zkplatform::kFileNotFound) {
            if (createFile(spec, L"/createNewFile/5") == zkplatform::kFileExists)
                continue;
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

// Leaves mFileSpec naming a file that exists, or records an error and removes the temporary file.
// A free name is created directly; the file flag matters only when the name turns out to be taken.
void zkWriteFile_MAC::createNewFile()
{
    std::wstring const name = getFileName();
    zkplatform::FileSpec spec;
    int const status = zkplatform::makeFileSpec(zkFile_OLD::toPlatformPath(name), spec);
    // A name that another writer takes between the look and the creation is taken as found.
    if (status == zkplatform::kFileNotFound && createFile(spec, L"/createNewFile/5") != zkplatform::kFileExists)
        return;
    // When createFile() lost the name to another writer, status still holds kFileNotFound; the
    // test lets it through so that the flag decides as for any existing file.
    if (status != zkplatform::kFileNoError && status != zkplatform::kFileNotFound) {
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
        if (refuseUnwritable(name, L"/createNewFile/6")) {
            deleteTempFile();
            break;
        }
        // The existing file is taken over with its content untouched; only its type and creator
        // codes are set here.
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

// The target may exist or not; its spec is only handed to createTemporaryFile() as the reference
// for the new file. The target itself is not created until exchangeFiles().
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
    // A file just made is still empty, and close() must not exchange it with the target before
    // storeBytes() has filled it.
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

// The order matters: close the temporary file, make sure that the target exists, exchange the two,
// then delete the temporary one, which by then holds the target's former content. A failure before
// the exchange removes the temporary file and leaves the new content out of the target.
void zkWriteFile_MAC::exchangeFiles()
{
    int status = mTempFile.close();
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kFileCloseError, static_cast<short>(status),
                 location(L"/exchangeFiles/1"));
        deleteTempFile();
        return;
    }
    // Supplies mFileSpec, the second partner of the exchange below.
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
    // Cleared even when the deletion failed, so deleteTempFile() makes no second attempt.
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

// Text needs no preparation, as its writers do all file work themselves. PICT gets an open
// temporary file, and the other formats get their target file once the component check has passed.
// A second call while open does nothing.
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

// Completes or discards a PICT target; for the other formats it only clears the open state. A
// repeated call has no effect, which lets the destructor call it after an explicit close.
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
    // Only tells whether the temporary file is open, as 1 or 0; it is no real reference number.
    short const tempRefNum = mTempFile.isOpen() ? 1 : 0;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short fRefNum,tempFRefNum: "), mFRefNum, tempRefNum);
    zkWriteFile::dump(level, frame.getPath());
}

// ---- writers ------------------------------------------------------------------------

namespace {

// A size of the writers' rectangles: not positive counts as 0.
std::size_t sideInPixels(double side)
{
    // The fraction is cut off: 10.9 gives 10, and 0.5 gives 0, which pixelsFit() then refuses. NaN
    // fails the comparison and also gives 0.
    return side > 0.0 ? static_cast<std::size_t>(side) : 0;
}

std::size_t widthOf(zkplatform::DrawRect const& rect) { return sideInPixels(rect.width); }
std::size_t heightOf(zkplatform::DrawRect const& rect) { return sideInPixels(rect.height); }

std::optional<zkplatform::DrawColorSpace> deviceRGB()
{
    return zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
}

}  // namespace

short zkWriteFile_MAC::compressionQualityToCodecQ(short quality) const
{
    return zkQuickTimeCheck::codecQuality(quality);
}

bool zkWriteFile_MAC::isQuickTimeVersion64orHigher() const
{
    return zkQuickTimeCheck::isVersion64orHigher();
}

// Opens no stream; it only fills spec.path. If the last look was at the same name, its path is
// reused, so the look and the write concern the same path. Failure is recorded here, and callers
// just return.
bool zkWriteFile_MAC::createCFWriteStream(zkplatform::FileSpec& spec)
{
    std::wstring const name = getFileName();
    if (mLook && mLook->name == name) {
        spec.path = mLook->path;
        return true;
    }
    std::string const path = zkFile_OLD::toPlatformPath(name);
    if (path.empty() || zkplatform::toPosixPath(path, spec.path) != zkplatform::kFileNoError) {
        setError(zkError::kFileNotFound, location(L"/createCFWriteStream/1"));
        return false;
    }
    return true;
}

// True only between createTempFile() and the end of the exchange or deletion; a PICT target
// written without open() goes through a replacement like the other formats.
bool zkWriteFile_MAC::writesIntoTempFile() const
{
    return isPICTFile() && mHasTempFile;
}

// A look serves one replacement at most: it is dropped even when its path does not match, so a
// later write cannot rely on an old state of the target.
std::optional<zkplatform::ReplaceableTarget> zkWriteFile_MAC::takeLook(zkplatform::FileSpec const& spec)
{
    std::optional<zkplatform::ReplaceableTarget> seen;
    if (mLook && mLook->path == spec.path)
        seen = mLook->seen;
    mLook.reset();
    return seen;
}

bool zkWriteFile_MAC::keepsExistingFiles() const
{
    return getFileFlag() == kAddCounter || getFileFlag() == kThrowError;
}

// With a flag that protects existing files the replacement starts as a new file, and
// commitReplacement() handles a name taken meanwhile. Otherwise the target may be replaced, judged
// by the earlier look if there is one for this path.
int zkWriteFile_MAC::beginReplacement(zkplatform::FileReplacement& replacement, zkplatform::FileSpec const& spec)
{
    if (keepsExistingFiles())
        return replacement.beginNew(spec);
    std::optional<zkplatform::ReplaceableTarget> const seen = takeLook(spec);
    return seen ? replacement.begin(spec, *seen) : replacement.begin(spec);
}

// The name was prepared by a look that another writer can overtake: a file it puts under the
// name before this one is complete stays, and this one takes the next free number (counted
// on from the name as the script gave it), or records that the file exists.
int zkWriteFile_MAC::commitReplacement(zkplatform::FileReplacement& replacement, zkplatform::FileSpec& spec)
{
    int status = replacement.commit();
    if (status != zkplatform::kFileExists || !keepsExistingFiles())
        return status;
    if (getFileFlag() == kThrowError) {
        setError(zkError::kFileExistError, location(L"/createNewFile/2"));
        replacement.abandon();
        // Tells recordWriteStatus() and writeCGImage() that the error is recorded already, so they
        // do not put a second one over it.
        return kStatusRecorded;
    }
    // Counts from the given name to avoid plan-1-1.pdf: if plan-1.pdf was prepared and then taken,
    // the search starts from plan.pdf and reaches plan-2.pdf. A name set after the preparation has
    // no such origin and is used as it is.
    std::wstring const unnumbered = getFileName() == mNumbering.prepared ? mNumbering.given : getFileName();
    for (int counter = 1; status == zkplatform::kFileExists;) {
        std::wstring name = unnumbered;
        if (!findFreeNumberedName(name, counter)) {
            replacement.abandon();
            return kStatusRecorded;
        }
        // Must come before createCFWriteStream(), which builds the new path from the stored name.
        // It also leaves the target with the name finally used.
        setFileName(name);
        if (!createCFWriteStream(spec)) {
            replacement.abandon();
            return kStatusRecorded;
        }
        // Commits the content already written under the new name. If that name is lost as well,
        // the loop continues with the counter where the search left it.
        status = replacement.commitAs(spec);
    }
    return status;
}

// The common end of the writers that have all their bytes at hand. The spec may come back with
// another path when the commit had to take a numbered name. The caller has to record the returned
// status.
int zkWriteFile_MAC::storeBytes(zkplatform::FileSpec& spec, uint8_t const* bytes, std::size_t size)
{
    if (!writesIntoTempFile()) {
        zkplatform::FileReplacement replacement;
        if (int const status = beginReplacement(replacement, spec); status != zkplatform::kFileNoError)
            return status;
        replacement.write(bytes, size);
        return commitReplacement(replacement, spec);
    }
    int const status = zkplatform::writeWholeFile(mTempFileSpec, bytes, size);
    // Follows the latest write: a failure after an earlier success clears the flag, and close()
    // then discards the temporary file instead of exchanging it.
    mTempFileWritten = status == zkplatform::kFileNoError;
    return status;
}

void zkWriteFile_MAC::writeBytes(uint8_t const* bytes, std::size_t size, wchar_t const* openLocation,
                                 wchar_t const* shortWriteLocation)
{
    zkplatform::FileSpec spec;
    if (!createCFWriteStream(spec))
        return;
    recordWriteStatus(storeBytes(spec, bytes, size), openLocation, shortWriteLocation);
}

// Sorts a status into an error with its location: a refused target also gets the file name, an I/O
// error the short-write location, and other failures the open location. Success and
// kStatusRecorded leave the error state alone.
void zkWriteFile_MAC::recordWriteStatus(int status, wchar_t const* openLocation,
                                        wchar_t const* shortWriteLocation)
{
    if (status == zkplatform::kFileNoError || status == kStatusRecorded)
        return;
    if (isRefusedTarget(status))
        setError(zkError::kFileWriteError, static_cast<short>(status), location(openLocation), getFileName());
    else if (status == zkplatform::kFileIOError)
        setError(zkError::kFileWriteError, static_cast<short>(status), location(shortWriteLocation));
    else if (status != zkplatform::kFileNoError)
        setError(zkError::kFileWriteError, static_cast<short>(status), location(openLocation));
}

// Starts text that arrives in parts; writePiece() and endPieces() may follow only after true.
// False has two meanings: with a recorded error the start failed, without one the target writes
// into a temporary file, which takes no pieces.
bool zkWriteFile_MAC::beginPieces()
{
    if (writesIntoTempFile())
        return false;
    zkplatform::FileSpec spec;
    if (!createCFWriteStream(spec))
        return false;
    int const status = beginReplacement(mPieces, spec);
    recordWriteStatus(status, L"/writeString/2", L"/writeString/1");
    return status == zkplatform::kFileNoError;
}

void zkWriteFile_MAC::writePiece(char const* bytes, std::size_t size)
{
    mPieces.write(bytes, size);
}

void zkWriteFile_MAC::endPieces()
{
    // Empty on purpose: mPieces has known its path since beginPieces(), and the spec is filled
    // only if the commit moves to a numbered name.
    zkplatform::FileSpec spec;
    recordWriteStatus(commitReplacement(mPieces, spec), L"/writeString/2", L"/writeString/1");
}

// The bytes go out unchanged, including zero bytes. An empty text is written too, as a file of
// length 0.
void zkWriteFile_MAC::writeString(std::string const& text)
{
    writeBytes(reinterpret_cast<uint8_t const*>(text.data()), text.size(), L"/writeString/2",
               L"/writeString/1");
}

void zkWriteFile_MAC::writeString(std::wstring const& text)
{
    try {
        std::string bytes(text.size(), '\0');
        // Keeps the low eight bits of each character: U+00E9 becomes the byte E9, while U+20AC is
        // reduced to AC. One character gives one byte, so the sizes match.
        for (std::size_t i = 0; i < text.size(); ++i)
            bytes[i] = static_cast<char>(static_cast<uint32_t>(text[i]) & 0xFFu);
        writeBytes(reinterpret_cast<uint8_t const*>(bytes.data()), bytes.size(), L"/writeString/5",
                   L"/writeString/4");
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeString/6"));
    }
}

void zkWriteFile_MAC::writeString(wchar_t c) { writeString(zkString_OLD::toString(c)); }

void zkWriteFile_MAC::writeString(wchar_t const* text)
{
    // A null pointer counts as empty text and still goes through a write.
    writeString(text == nullptr ? std::wstring() : zkString_OLD::toString(text));
}

void zkWriteFile_MAC::writeStream(zkGRAPH::zkStreamStringOut const& stream)
{
    try {
        std::string const text = stream.getBuffer()->str();
        writeBytes(reinterpret_cast<uint8_t const*>(text.data()), text.size(), L"/writeStream/5",
                   L"/writeStream/4");
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeStream/6"));
    }
}

void zkWriteFile_MAC::writeStream(std::vector<unsigned char> const& bytes)
{
    // Nothing to write is a caller's fault, reported as before and without touching the file.
    if (bytes.empty()) {
        setError(zkError::kOutOfMemory, location(L"/writeStream/6"));
        return;
    }
    writeBytes(bytes.data(), bytes.size(), L"/writeStream/5", L"/writeStream/4");
}

// Only a null pointer is an error here; an empty vector is written as an empty file, unlike in
// writeStream().
void zkWriteFile_MAC::writePDF(std::vector<unsigned char> const* pdf)
{
    if (pdf == nullptr) {
        setError(zkError::kOutOfMemory, location(L"/writePDF/13"));
        return;
    }
    writeBytes(pdf->data(), pdf->size(), L"/writePDF/12", L"/writePDF/11");
}

// Checks the size of the buffer before a writer reads from it. Width and height are set even when
// the answer is false, so callers use them only after true.
bool zkWriteFile_MAC::pixelsFit(unsigned long length, zkplatform::DrawRect rect, std::size_t& width,
                                std::size_t& height) const
{
    width = widthOf(rect);
    height = heightOf(rect);
    if (width == 0 || height == 0 || width > std::size_t(zkplatform::kMaxImageDimension) ||
        height > std::size_t(zkplatform::kMaxImageDimension))
        return false;
    // Dividing avoids the product width x height x 4, which could overflow. For 100 x 50 pixels,
    // 20000 bytes give 20000 / 4 / 100 = 50 and pass; 19999 bytes give 49 and fail.
    return length / 4 / width >= height;
}

// The canvas appends its output to the caller's vector through a reference, so the vector must
// outlive the canvas.
std::unique_ptr<zkplatform::PdfCanvas> zkWriteFile_MAC::createPDFContext(zkplatform::DrawRect rect,
                                                                         std::vector<uint8_t>& pdf)
{
    auto canvas = zkplatform::PdfCanvas::createForSink(
        [&pdf](uint8_t const* bytes, std::size_t count) { pdf.insert(pdf.end(), bytes, bytes + count); },
        rect, zkplatform::PdfDocumentInfo{});
    // Writing nothing would leave the caller believing the file was made.
    if (!canvas)
        setError(zkError::kFileCreateError, location(L"/createPDFContext/1"));
    return canvas;
}

void zkWriteFile_MAC::writePDF(unsigned char const* pixels, unsigned long length,
                               zkplatform::DrawRect rect)
{
    try {
        std::size_t width = 0;
        std::size_t height = 0;
        if (pixels == nullptr || !pixelsFit(length, rect, width, height)) {
            setError(zkError::kOutOfMemory, location(L"/writePDF/21"));
            return;
        }
        auto const space = deviceRGB();
        auto image = zkplatform::DrawImage::createFromRGBA(pixels, width, height, width * 4, &*space, true);
        if (!image) {
            setError(zkError::kOutOfMemory, location(L"/writePDF/22"));
            return;
        }
        // Declared before the canvas and therefore destroyed after it, as the canvas's sink refers
        // to it.
        std::vector<uint8_t> pdf;
        std::unique_ptr<zkplatform::PdfCanvas> canvas = createPDFContext(rect, pdf);
        if (!canvas)
            return;
        canvas->beginPage();
        canvas->drawImage(*image, rect);
        canvas->endPage();
        // The document is complete only once the canvas is closed; writing the buffer earlier
        // would store a PDF without its end.
        canvas->close();
        writeBytes(pdf.data(), pdf.size(), L"/writePDF/12", L"/writePDF/11");
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writePDF/23"));
    }
}

void zkWriteFile_MAC::writeBitmap(std::vector<unsigned char> const* pdf, zkplatform::DrawRect rect)
{
    try {
        zkplatform::RgbaImage bitmap;
        int const failedStep = zkPictureDrawing::renderFirstPage(
            pdf, widthOf(rect), heightOf(rect), zkPictureDrawing::isOpaqueFormat(getFormatID()), bitmap);
        if (failedStep != 0) {
            // The number of the failed step becomes the end of the location: step 3 is reported as
            // /writeBitmap/3.
            setError(zkError::kOutOfMemory, location((L"/writeBitmap/" + std::to_wstring(failedStep)).c_str()));
            return;
        }
        writeCGImage(bitmap);
        // Runs whether or not the write succeeded, since writeCGImage() has recorded its own
        // errors and its result is not looked at.
        zkPictureDrawing::keepPagePixels(bitmap);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeBitmap/17"));
    }
}

// For a page that is already rendered. An encoding begun by encodeAhead() can be passed along;
// with null the page is encoded during the call.
void zkWriteFile_MAC::writeRenderedPage(zkplatform::RgbaImage const& page, zkplatform::ImageEncoding* ahead)
{
    try {
        writeCGImage(page, ahead);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeBitmap/17"));
    }
}

// Formats reported as opaque get their pixels drawn over white; the others keep their alpha
// values.
void zkWriteFile_MAC::writeBitmap(unsigned char const* pixels, unsigned long length,
                                  zkplatform::DrawRect rect)
{
    if (zkPictureDrawing::isOpaqueFormat(getFormatID()))
        writeOpaqueBitmap(pixels, length, rect);
    else
        writeTransparentBitmap(pixels, length, rect);
}

void zkWriteFile_MAC::writeOpaqueBitmap(unsigned char const* pixels, unsigned long length,
                                        zkplatform::DrawRect rect)
{
    try {
        std::size_t width = 0;
        std::size_t height = 0;
        if (pixels == nullptr || !pixelsFit(length, rect, width, height)) {
            setError(zkError::kOutOfMemory, location(L"/writeOpaqueBitmap/1"));
            return;
        }
        auto const space = deviceRGB();
        auto image = zkplatform::DrawImage::createFromRGBA(pixels, width, height, width * 4, &*space, true);
        zkplatform::RgbaImage bitmap;
        bitmap.width = static_cast<int>(width);
        bitmap.height = static_cast<int>(height);
        bitmap.pixels.assign(width * height * 4, 0);
        auto canvas = zkplatform::BitmapCanvas::create(bitmap.pixels.data(), width, height, width * 4,
                                                       &*space);
        if (!image || !canvas) {
            // A missing image is reported as step 2 and a missing canvas as step 3; if both are
            // missing, step 2 is named.
            setError(zkError::kOutOfMemory, location(image ? L"/writeOpaqueBitmap/3" : L"/writeOpaqueBitmap/2"));
            return;
        }
        zkplatform::DrawRect const box{0.0, 0.0, double(width), double(height)};
        // The white ground has to be painted before the image: the buffer starts as transparent
        // black, and a fully transparent pixel should end as 255, 255, 255.
        canvas->setFillRGBA(1, 1, 1, 1);
        canvas->fillRect(box);
        canvas->drawImage(*image, box);
        canvas->flush();
        // The canvas draws straight into bitmap.pixels, so it is flushed and released before the
        // encoder reads them.
        canvas.reset();
        writeCGImage(bitmap);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeOpaqueBitmap/6"));
    }
}

void zkWriteFile_MAC::writeTransparentBitmap(unsigned char const* pixels, unsigned long length,
                                             zkplatform::DrawRect rect)
{
    try {
        std::size_t width = 0;
        std::size_t height = 0;
        if (pixels == nullptr || !pixelsFit(length, rect, width, height)) {
            setError(zkError::kOutOfMemory, location(L"/writeTransparentBitmap/1"));
            return;
        }
        zkplatform::RgbaImage bitmap;
        bitmap.width = static_cast<int>(width);
        bitmap.height = static_cast<int>(height);
        // Copies the pixels without drawing them, so alpha stays as delivered. Bytes beyond width
        // x height x 4 are ignored; pixelsFit() has made sure that there are enough.
        bitmap.pixels.assign(pixels, pixels + width * height * 4);
        writeCGImage(bitmap);
    } catch (std::exception const&) {
        setError(zkError::kOutOfMemory, location(L"/writeTransparentBitmap/3"));
    }
}

zkplatform::ExportOptions zkWriteFile_MAC::exportOptions() const
{
    zkplatform::ExportOptions options;
    options.pictHeader = zkplatform::PictHeader::With;
    // The quality setting is passed on for JPEG only; the other formats keep the default of the
    // options.
    if (isJPEGFile())
        options.codecQuality = compressionQualityToCodecQ(getCompressionQuality());
    return options;
}

// Starts the encoding before the file is written. It must use the same type and options as the
// direct call in writeCGImage(), or the two ways would produce different files. GIF gives null, as
// writeCGImage() stores nothing for it.
std::unique_ptr<zkplatform::ImageEncoding> zkWriteFile_MAC::encodeAhead(zkplatform::RgbaImage const& page) const
{
    if (getFormatID() == zkImage_OLD::kGIF)
        return nullptr;
    return zkplatform::ImageEncoding::start(page, mFileType, exportOptions());
}

// Encodes the image and stores the result. Returns 0 on success and also for GIF, where no file is
// written; other results are error codes, with the error recorded as well.
short zkWriteFile_MAC::writeCGImage(zkplatform::RgbaImage const& image, zkplatform::ImageEncoding* ahead)
{
    if (getFormatID() == zkImage_OLD::kGIF)
        return 0;
    if (!isQuickTimeVersion64orHigher()) {
        setError(zkError::kQuickTimeNotAvailable, location(L"/writeCGImage/1"));
        return zkError::kQuickTimeNotAvailable;
    }
    zkplatform::FileSpec spec;
    std::string const path = zkFile_OLD::toPlatformPath(getFileName());
    if (path.empty() || zkplatform::toPosixPath(path, spec.path) != zkplatform::kFileNoError) {
        setError(zkError::kFileCreateError, location(L"/writeCGImage/2"));
        return zkError::kFileCreateError;
    }
    std::vector<uint8_t> encoded;
    // With an encoding started ahead, its result is taken and the image argument is not used.
    int status = ahead ? ahead->take(encoded) : zkplatform::encodeImage(image, mFileType, encoded, exportOptions());
    if (status == zkplatform::kImageMemoryFull) {
        // The exporter's memory ran out: the drawing is too large for this machine.
        setError(zkError::kOutOfMemory, location(L"/writeCGImage/9"));
        return static_cast<short>(status);
    }
    if (status != zkplatform::kImageOk) {
        wchar_t const* where = status == zkplatform::kImageNoExporter ? L"/writeCGImage/4" : L"/writeCGImage/9";
        setError(zkError::kQuickTimeError, static_cast<short>(status), location(where));
        return static_cast<short>(status);
    }
    // Reached only with a complete encoding, so a failed export leaves the target as it was.
    status = storeBytes(spec, encoded.data(), encoded.size());
    // Whatever error was recorded, the caller gets kFileExists as the sign of failure; the
    // recorded error holds the actual reason.
    if (status == kStatusRecorded)
        return static_cast<short>(zkplatform::kFileExists);
    if (isRefusedTarget(status)) {
        setError(zkError::kFileWriteError, static_cast<short>(status), location(L"/writeCGImage/9"), getFileName());
        return static_cast<short>(status);
    }
    if (status != zkplatform::kFileNoError) {
        setError(zkError::kQuickTimeError, static_cast<short>(status), location(L"/writeCGImage/9"));
        return static_cast<short>(status);
    }
    // The spec names the file finally written, even after renumbering. A temporary file is left
    // out because createNewFile() gives the target its codes during the exchange.
    if (!writesIntoTempFile())
        zkplatform::setFinderCodes(spec, zkplatform::FinderCodes{mFileType, mCreator});
    return 0;
}
