/*
 * Carries a one-page PDF document from its first page operator to the delivery of its bytes.
 * open() has to run before any drawing, because it writes the flip that later page operators rely
 * on; drawing then appends to mPage and registers names in mResources. close() serialises page,
 * resources, document information and catalog into mFile, then passes the bytes to the targets in
 * mTargets. File and clipboard targets read mFile directly, while a stream target fills mStream
 * with its own copy. Failures of the targets and exceptions caught in close() end up in the
 * device's error state, which callers have to check.
 */
#include "zkDevicePDF_OLD.h"

#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkPDFFormat.h"
#include "zkRect2D.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

using zkGRAPH::zkString_v3;

namespace {
// The line number comes in as an argument because __LINE__ written here would name this helper
// instead of the caller.
void trace(unsigned long line, char const* function, char const* message)
{
    zkLogFile::trace(line, function, __FILE__, zkString_v3(message));
}
} // namespace

zkDevicePDF_OLD::zkDevicePDF_OLD(const zkUserSettings* settings)
    : mSettings(settings), mPage(zkGRAPH::zkPDFStream::kFilterNone)
{
    mClassName = kClassName;
}

zkDevicePDF_OLD::~zkDevicePDF_OLD()
{
    deleteStream();
    deleteTargets();
}

short zkDevicePDF_OLD::getID() const { return kPDF; }

void zkDevicePDF_OLD::addTarget(short targetID)
{
    appendTarget(mTargets, targetID);
}

long zkDevicePDF_OLD::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDevicePDF_OLD::getLastTarget() const
{
    // The device keeps ownership, so the pointer is good only until deleteTargets() or the
    // destructor runs.
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

void zkDevicePDF_OLD::deleteTargets() { mTargets.clear(); }

void zkDevicePDF_OLD::deleteStream() { mStream.reset(); }

void zkDevicePDF_OLD::open()
{
    mResources.setProcSets(zkGRAPH::zkPDFResources::kProcSetPDF +
                           zkGRAPH::zkPDFResources::kProcSetText +
                           zkGRAPH::zkPDFResources::kProcSetImageB +
                           zkGRAPH::zkPDFResources::kProcSetImageC +
                           zkGRAPH::zkPDFResources::kProcSetImageI);
    mPage.setMediaBox(zkGRAPH::zkRect2D(0, 0, getWidth(), getHeight()));
    // The matrix turns y into height - y: on a page 200 high, y = 0 lands at 200 and y = 50 at
    // 150. It stands outside any saved state, so it holds for the whole page.
    mPage.write("1 0 0 -1 0 " + zkGRAPH::zkPDFFormat::toString(double(getHeight())) +
                zkString_v3(" cm"));
    mPage.writeEndOfLine();
    trace(__LINE__, "open", "[zkDevicePDF_OLD::open] PASSED:");
}

void zkDevicePDF_OLD::close()
{
    try {
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] START:");
        // The order matters: the cross-reference table lists byte offsets of objects, so it can
        // only follow them, and the trailer comes after the table.
        mFile.writeHeader();
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 1:");
        mFile.writePages(mPage);
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 2:");
        mFile.writeResources(mResources);
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 3:");
        mFile.writeDocumentInfo(mDocumentInfo);
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 4:");
        mFile.writeCatalog(mCatalog);
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 5:");
        mFile.writeXReference();
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 6:");
        mFile.writeTrailer();
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] 7:");
        writeToTargets();
        trace(__LINE__, "close", "[zkDevicePDF_OLD::close] PASSED:");
    } catch (...) {
        // Whatever was thrown is reported as a lack of memory, and a throw before writeToTargets()
        // means that no target gets anything.
        setError(zkError::kOutOfMemory, L"zkDevicePDF_OLD::close/1");
    }
}

// Delivery

void zkDevicePDF_OLD::writeToTargets()
{
    for (long n = 0; n < getNumOfTargets(); ++n) {
        short const id = mTargets[std::size_t(n)]->getTargetID();
        if (id == zkExternal::kClipboard)
            writeToClipboard(n);
        else if (id == zkExternal::kFile)
            writeToFile(n);
        else if (id == zkExternal::kStream)
            writeToStream();
        // The first failure ends the delivery: targets already served keep their data, later ones
        // get none.
        if (isError())
            return;
    }
}

bool zkDevicePDF_OLD::writeToFile(long n)
{
    // The id alone does not prove the class; a target of another class is passed over without
    // setting an error.
    auto* target = dynamic_cast<zkWriteFile_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return isError();
    target->prepareFileName();
    if (!target->isError())
        target->writeStream(mFile.getData());
    if (target->isError())
        setError(target->getError());
    return isError();
}

// The clipboard receives the document itself, as the file does.
void zkDevicePDF_OLD::writeToClipboard(long n)
{
    auto* target = dynamic_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    // Copies the target's error into the device, since callers look only at the device. Each step
    // below runs only if the one before succeeded.
    auto failed = [this, target] {
        if (!target->isError())
            return false;
        setError(target->getError());
        return true;
    };
    target->open();
    if (failed())
        return;
    target->writePDF(&mFile.getData());
    if (failed())
        return;
    target->close();
    failed();
}

// The stream holds a copy of the document, so it outlives the device's next file.
bool zkDevicePDF_OLD::writeToStream()
{
    // The old stream goes first, so after a failed copy getNthStream() answers null and not an
    // outdated document.
    deleteStream();
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(mFile.getData().begin(), mFile.getData().end());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/writeToStream/1");
        return isError();
    }
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        stream->storeData(std::move(bytes));
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(zkImage_OLD::kPDF);
        // Handed over only once data, size and format are set, so mStream never holds a
        // half-prepared stream.
        mStream = std::move(stream);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/writeToStream/3");
    }
    return isError();
}

long zkDevicePDF_OLD::getNumOfStreams() const { return 1; }

zkWriteStream_MAC* zkDevicePDF_OLD::getNthStream(long /*n*/) const { return mStream.get(); }

// Document texts

void zkDevicePDF_OLD::setTitle(const std::wstring& text)
{
    // The information is written during close(), so a text set later does not reach that file.
    if (!text.empty())
        mDocumentInfo.setTitle(zkString_v3(text));
}

void zkDevicePDF_OLD::setSubject(const std::wstring& text)
{
    if (!text.empty())
        mDocumentInfo.setSubject(zkString_v3(text));
}

void zkDevicePDF_OLD::setAuthor(const std::wstring& text)
{
    if (!text.empty())
        mDocumentInfo.setAuthor(zkString_v3(text));
}

void zkDevicePDF_OLD::setCreator(const std::wstring& text)
{
    if (!text.empty())
        mDocumentInfo.setCreator(zkString_v3(text));
}

void zkDevicePDF_OLD::setKeywords(const std::wstring& text)
{
    if (!text.empty())
        mDocumentInfo.setKeywords(zkString_v3(text));
}

void zkDevicePDF_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame const frame(level, parentPath, "zkDevicePDF_OLD");
}
