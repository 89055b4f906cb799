#ifndef ZKREADFILE_MAC_H
#define ZKREADFILE_MAC_H

// The file source. Its text side reads chart-data files as one-byte text in 8192-byte
// chunks, line by line; its picture side measures picture files (PICT, JPEG, PNG, GIF,
// TIFF, BMP, PDF) and draws them stretched or tiled.
//
// Picture files are outside input: they are read through bounded decoders, and a file that
// does not decode is reported, never drawn from.

#include <memory>
#include <string>

#include "zkPictureDrawing.h"
#include "zkPictureFiles.h"
#include "zkReadFile.h"
#include "zkplatform/files.h"

class zkBitmap_OLD;

class zkReadFile_MAC : public zkReadFile {
public:
    static constexpr wchar_t kClassName[] = L"zkReadFile_MAC";
    static constexpr std::size_t kChunkSize = 8192;

    zkReadFile_MAC();
    zkReadFile_MAC(std::wstring const& path, short formatID);
    ~zkReadFile_MAC() override;

    long getWidth() override;
    long getHeight() override;
    void getDimension(long* dimension) override;
    // The path with ":" between its components (a system path starting with "/" stays).
    std::wstring getInfo() const override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void open();
    virtual void close();
    // Bytes equal to c from the position to the end of the file; the position ends there.
    virtual long count(wchar_t c);
    // The largest number of b bytes on one line, lines separated by a.
    virtual long count(wchar_t a, wchar_t b);
    virtual void setFilePointer(long offset, bool relative);
    // The position in bytes from the start; after a count, the file's length.
    int64_t getFilePosition() const { return mFork.position(); }
    // The next line without its separator and trailing white space.
    virtual std::wstring readLine(wchar_t separator);
    // The same line into line, whose room serves the next line too.
    void readLine(wchar_t separator, std::wstring& line);
    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination);
    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination,
                      float const* anchor);
    virtual void copy(zkBitmap_OLD const* bitmap);

    void verifyQuickTimeComponents();
    bool isQuickTimeVersion64orHigher() const;
    // Each answers the picture, or null after recording an error. The file is decoded once:
    // the source keeps its decoding for its measuring and each drawing, and shares it with
    // every other source of the same file (zkPictureFiles).
    std::shared_ptr<zkPictureDrawing::Pict const> getQDPictRef();
    std::shared_ptr<zkplatform::DrawImage const> getCGImageRef();
    // A new document owned by the caller.
    std::unique_ptr<zkplatform::PdfDocument> getCGPDFDocumentRef();
    void calculateDimension();
    void drawQDPictRef(zkplatform::DrawCanvas* canvas, float const* destination,
                       float const* anchor);
    void drawCGImageRef(zkplatform::DrawCanvas* canvas, float const* destination,
                        float const* anchor);
    void drawCGPDFDocumentRef(zkplatform::DrawCanvas* canvas, float const* destination,
                              float const* anchor);

private:
    std::wstring location(wchar_t const* operation, int step) const;
    // The system path of the picture file; false after recording steps 1 or 2.
    bool picturePath(wchar_t const* operation, std::string& posix);
    // The file decoded as a picture of the kind, kept from the first request.
    zkPictureFiles::Decoded const& decoded(std::string const& posix, zkplatform::ImageKind kind);
    bool readChunk(std::vector<uint8_t>& bytes, bool& atEnd, wchar_t const* operation,
                   int handleStep, int readStep);
    template <class Visit>
    void readToEnd(Visit visit, wchar_t const* operation, int handleStep, int readStep);

    // The line of the cached chunk that starts at the position, up to its separator; false
    // when the chunk does not hold the position or no separator follows it there.
    bool readCachedLine(wchar_t separator, std::wstring& line);

    std::wstring mClassName;
    zkplatform::ForkReader mFork;
    // The last chunk readLine read, from file position mLineChunkStart (-1: none): a file of
    // short lines is read a chunk at a time instead of a chunk per line, each line widened
    // once from the chunk's bytes.
    std::vector<uint8_t> mLineChunk;
    int64_t mLineChunkStart = -1;
    std::shared_ptr<zkPictureFiles::Decoded const> mDecoded;
    std::string mDecodedPath;
};

#endif
