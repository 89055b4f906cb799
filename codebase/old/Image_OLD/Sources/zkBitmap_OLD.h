/*
 * Declares a bitmap that owns its pixel bytes and its error record and therefore deletes the
 * language's copy operations; duplicates are made through the pointer constructor or set. The
 * buffer helpers depend on the stored byte count: whoever changes the sizes must set it before
 * allocating.
 */
#ifndef ZKBITMAP_OLD_H
#define ZKBITMAP_OLD_H

#include <memory>
#include <string>
#include <vector>

class zkError;
class zkTransform2D_OLD;

// A pixel buffer of four bytes per pixel, sized from a width and height in drawing units
// and a resolution in dots per inch.
class zkBitmap_OLD {
public:
    static inline const std::wstring kClassName = L"zkBitmap_OLD";
    static constexpr short kNearestNeighbor = 1;
    static constexpr short kBilinear = 2;
    static constexpr short kHighQualityBilinear = 3;
    static constexpr short kBicubic = 4;
    static constexpr short kHighQualityBicubic = 5;
    static constexpr short kBytesPerPixel = 4;

    zkBitmap_OLD();
    zkBitmap_OLD(long width, long height);
    explicit zkBitmap_OLD(zkBitmap_OLD* other);
    zkBitmap_OLD(const zkBitmap_OLD&) = delete;
    zkBitmap_OLD& operator=(const zkBitmap_OLD&) = delete;
    virtual ~zkBitmap_OLD();

    virtual unsigned char* getBitmap();
    virtual long getBufferSize() const;
    virtual short getFormatID() const;
    virtual long getWidth() const;
    virtual long getHeight() const;
    virtual void getDimension(long* widthAndHeight) const;
    virtual long getNumOfRows() const;
    virtual long getNumOfColumns() const;
    virtual short getResolution() const;
    virtual short getInterpolationMode() const;
    // A copy of the other's sizes and bytes; none frees the buffer.
    virtual void set(zkBitmap_OLD* other);
    // A zeroed buffer for width x height drawing units at the resolution.
    virtual void set(long width, long height);
    virtual void setInterpolationMode(short mode);
    virtual void transform(zkTransform2D_OLD* transform);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    void init();
    // Allocates mBufferSize bytes, dropping the present ones; false means the failure has been
    // recorded.
    bool allocateMemory();
    // Zeroes the bytes but keeps the buffer and its size, unlike freeMemory.
    void clearMemory();
    void freeMemory();
    void createError();
    void deleteError();

private:
    void construct();

    std::wstring mClassName;
    // Null after a failed createError or a call of deleteError; isError then returns true.
    std::unique_ptr<zkError> mError;
    std::vector<unsigned char> mBuffer;
    // Tells an allocated buffer of zero bytes from no buffer, which the vector's own size cannot
    // do.
    bool mHasBuffer;
    // Rows times columns times kBytesPerPixel. After a failed allocation it still holds the size
    // asked for.
    long mBufferSize;
    long mWidth;
    long mHeight;
    // Pixel counts: the size in drawing units times the whole-number factor mResolution / 72.
    long mNumOfRows;
    long mNumOfColumns;
    short mResolution;
    short mInterpolationMode;
};

#endif
