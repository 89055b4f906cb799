/*
 * Keeps a block of pixel bytes together with the sizes it was computed from and an error record.
 * Construction makes the record first, then resets the fields, and then sizes or copies pixels,
 * because a failed allocation is reported through that record. Both set overloads free the old
 * bytes, store the new sizes and byte count, and let allocateMemory act on that count. Outside the
 * constructors a failed pixel allocation does not throw: it is left in the record for callers to
 * query with isError.
 */
#include "zkBitmap_OLD.h"

#include <algorithm>
#include <new>

#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkBitmap_OLD::zkBitmap_OLD() : mClassName(kClassName) { construct(); }

zkBitmap_OLD::zkBitmap_OLD(long width, long height) : mClassName(kClassName)
{
    construct();
    set(width, height);
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
}

zkBitmap_OLD::zkBitmap_OLD(zkBitmap_OLD* other) : mClassName(kClassName)
{
    construct();
    set(other);
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
}

zkBitmap_OLD::~zkBitmap_OLD() = default;

void zkBitmap_OLD::construct()
{
    createError();
    // With no record there is nothing to describe the failure, so the exception carries null.
    if (isError())
        throw zkConstructionFailure_OLD(nullptr);
    init();
}

void zkBitmap_OLD::init()
{
    // Also gives mHasBuffer and mBufferSize their first values, as they have no initialisers in
    // the class.
    freeMemory();
    mWidth = mHeight = mNumOfRows = mNumOfColumns = zkImage_OLD::kUndefined;
    mResolution = 72;
    mInterpolationMode = kBilinear;
}

unsigned char* zkBitmap_OLD::getBitmap() { return mHasBuffer ? mBuffer.data() : nullptr; }
long zkBitmap_OLD::getBufferSize() const { return mBufferSize; }
short zkBitmap_OLD::getFormatID() const { return zkImage_OLD::kUnknown; }
long zkBitmap_OLD::getWidth() const { return mWidth; }
long zkBitmap_OLD::getHeight() const { return mHeight; }

void zkBitmap_OLD::getDimension(long* out) const
{
    out[0] = mWidth;
    out[1] = mHeight;
}

long zkBitmap_OLD::getNumOfRows() const { return mNumOfRows; }
long zkBitmap_OLD::getNumOfColumns() const { return mNumOfColumns; }
short zkBitmap_OLD::getResolution() const { return mResolution; }
short zkBitmap_OLD::getInterpolationMode() const { return mInterpolationMode; }
void zkBitmap_OLD::setInterpolationMode(short mode) { mInterpolationMode = mode; }
void zkBitmap_OLD::transform(zkTransform2D_OLD*) {}

bool zkBitmap_OLD::allocateMemory()
{
    mBuffer.clear();
    mHasBuffer = false;
    try {
        // A negative count would turn into a huge size_t in the cast below, so it is sent to the
        // same handler as a real allocation failure.
        if (mBufferSize < 0)
            throw std::bad_alloc();
        // resize can throw std::length_error as well as std::bad_alloc, which is why the handler
        // catches std::exception. The vector was emptied above, so the bytes added here are zero.
        mBuffer.resize(size_t(mBufferSize));
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, mClassName + L"/allocateMemory/1");
        return false;
    }
    mHasBuffer = true;
    return true;
}

void zkBitmap_OLD::clearMemory() { std::fill(mBuffer.begin(), mBuffer.end(), 0); }

// A freed buffer holds no bytes, so its size is 0 as well.
void zkBitmap_OLD::freeMemory()
{
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mHasBuffer = false;
    mBufferSize = 0;
}

void zkBitmap_OLD::set(long width, long height)
{
    freeMemory();
    mWidth = width;
    mHeight = height;
    // At the 72 that init stores the factor is 1, so 100 x 50 units give 100 columns, 50 rows and
    // 50 * 4 * 100 = 20000 bytes.
    long const factor = mResolution / 72;
    mNumOfRows = height * factor;
    mNumOfColumns = width * factor;
    mBufferSize = mNumOfRows * kBytesPerPixel * mNumOfColumns;
    if (allocateMemory() && mBufferSize > 0)
        clearMemory();
}

void zkBitmap_OLD::set(zkBitmap_OLD* other)
{
    // Freeing first would destroy the bytes to be copied if both were the same object.
    if (other == this)
        return;
    // A null source stops after this, so the width, height and resolution keep their earlier
    // values while the bytes are gone.
    freeMemory();
    if (!other)
        return;
    mBufferSize = other->mBufferSize;
    mWidth = other->mWidth;
    mHeight = other->mHeight;
    mNumOfRows = other->mNumOfRows;
    mNumOfColumns = other->mNumOfColumns;
    mResolution = other->mResolution;
    mInterpolationMode = other->mInterpolationMode;
    // After a failed allocation the source can have a byte count without bytes; the copy then
    // keeps its zeroed buffer.
    if (allocateMemory() && mBufferSize > 0 && other->mHasBuffer)
        std::copy(other->mBuffer.begin(), other->mBuffer.end(), mBuffer.begin());
}

zkError* zkBitmap_OLD::getError() const { return mError.get(); }
// A missing record counts as an error, so running out of memory while creating it does not go
// unnoticed.
bool zkBitmap_OLD::isError() const { return !mError || mError->isError(); }

// The setters drop the report when there is no record; isError is already true then.
void zkBitmap_OLD::setError(const zkError* error)
{
    if (mError)
        mError->set(error);
}
void zkBitmap_OLD::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkBitmap_OLD::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}
void zkBitmap_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mError)
        mError->set(code, location, detail);
}
void zkBitmap_OLD::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkBitmap_OLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkBitmap_OLD::setError(short code, short subCode, const std::wstring& location,
                            const std::wstring& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}
void zkBitmap_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkBitmap_OLD::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

void zkBitmap_OLD::deleteError() { mError.reset(); }

void zkBitmap_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Image_OLD/Sources/zkBitmap_OLD");
    if (!frame.isActive())
        return;
    using zkGRAPH::zkString_v3;
    zkLogFile::write(zkString_v3(L"long bufferSize:         "), mBufferSize);
    zkLogFile::write(zkString_v3(L"long width:              "), mWidth);
    zkLogFile::write(zkString_v3(L"long height:             "), mHeight);
    zkLogFile::write(zkString_v3(L"long numOfRows:          "), mNumOfRows);
    zkLogFile::write(zkString_v3(L"long numOfColumns:       "), mNumOfColumns);
    zkLogFile::write(zkString_v3(L"short resolution:        "), mResolution);
    zkLogFile::write(zkString_v3(L"short interpolationMode: "), mInterpolationMode);
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
