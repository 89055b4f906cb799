#ifndef ZKWRITEFILE_MAC_H
#define ZKWRITEFILE_MAC_H

// The file target: the file's type and creator codes, what happens when the file exists
// (a numbered name, replacement or an error), the temporary file exchanged with the target
// for PICT output, and the writers that put text, bytes, PDF data and bitmaps into the file.
//
// A file is never left half-written: every writer writes a new file beside the target and
// renames it over the target only when all bytes are out, so a failed write leaves the
// former content whole and reports its error. Under the add-counter and throw-error flags the
// new file takes its name only while the name is free, so that a file another program wrote
// there since the name was prepared is never replaced. Names are full paths, checked, created and
// written under the same full path (nothing is shortened or reduced to 8 bits).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zkWriteFile.h"
#include "zkplatform/files.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_pdf.h"

namespace zkGRAPH {
class zkStreamStringOut;
}

class zkWriteFile_MAC : public zkWriteFile {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteFile_MAC";
    static constexpr wchar_t kDefaultTextFileCreator[] = L"????";
    static constexpr wchar_t kDefaultPICTFileCreator[] = L"????";
    static constexpr wchar_t kDefaultImageFileCreator[] = L"????";
    static constexpr long kPICTFileHeaderSize = 512;
    // Longest name a target accepts, numbered names included.
    static constexpr std::size_t kMaxFileNameLength = 1024;

    zkWriteFile_MAC();
    zkWriteFile_MAC(std::wstring const& name, short fileFlag, short formatID);
    zkWriteFile_MAC(std::wstring const& name, short fileFlag, short formatID,
                    std::wstring const& creator);
    ~zkWriteFile_MAC() override;

    // A path starting with "/" is a system path and stays as it is; any other has its "/"
    // turned into ":".
    std::wstring getFileName() const override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void open();
    virtual void close();
    // Byte writers: the text's low bytes, the bytes or the PDF data as they are.
    virtual void writeString(wchar_t c);
    virtual void writeString(wchar_t const* text);
    virtual void writeString(std::string const& text);
    virtual void writeString(std::wstring const& text);
    // writeString's bytes in pieces, for a text written out as it is made: the pieces go into
    // a file beside the target, which takes the target's place at endPieces(), so the whole
    // text is never held. beginPieces() answers false when no piece can be written: having
    // recorded the error writeString would (kept for such a writeString), or with nothing
    // recorded for a target that only writes whole texts. A target deleted before
    // endPieces() leaves the former file as it was and no part of the new one.
    bool beginPieces();
    bool hasPieces() const { return mPieces.isOpen(); }
    void writePiece(char const* bytes, std::size_t size);
    void endPieces();
    virtual void writeStream(zkGRAPH::zkStreamStringOut const& stream);
    virtual void writeStream(std::vector<unsigned char> const& bytes);
    virtual void writePDF(std::vector<unsigned char> const* pdf);
    // Pixels are 8-bit RGBA, alpha premultiplied and last, width x 4 bytes per row; width
    // and height come from the rectangle (not positive counts as 0).
    virtual void writePDF(unsigned char const* pixels, unsigned long length,
                          zkplatform::DrawRect rect);
    // Page 1 of the PDF data rendered at the rectangle's size, written as an image file.
    virtual void writeBitmap(std::vector<unsigned char> const* pdf, zkplatform::DrawRect rect);
    // The same page already rendered at the file's size (over transparency), as a device
    // that rendered it for its streams hands it over; with the encoding of it that
    // encodeAhead began, when there is one.
    void writeRenderedPage(zkplatform::RgbaImage const& page, zkplatform::ImageEncoding* ahead = nullptr);
    // The encoding writeRenderedPage will need of the page, begun on another thread while the
    // device writes what comes before this file; null for a file that encodes nothing (GIF).
    std::unique_ptr<zkplatform::ImageEncoding> encodeAhead(zkplatform::RgbaImage const& page) const;
    virtual void writeBitmap(unsigned char const* pixels, unsigned long length,
                             zkplatform::DrawRect rect);
    virtual void writeOpaqueBitmap(unsigned char const* pixels, unsigned long length,
                                   zkplatform::DrawRect rect);
    virtual void writeTransparentBitmap(unsigned char const* pixels, unsigned long length,
                                        zkplatform::DrawRect rect);
    virtual bool isPICTFile() const;
    virtual bool isJPEGFile() const;
    virtual void setFileType(short formatID);
    virtual void setFileCreator();
    virtual void setFileCreator(std::wstring const& creator);
    virtual void prepareFileName();

    void init();
    uint32_t getFileType() const { return mFileType; }
    uint32_t getFileCreator() const { return mCreator; }
    uint32_t stringToOSType(std::wstring const& text) const;
    bool doesFileAlreadyExist(std::wstring const& name);
    // Turns the name into the first free numbered one (chart.png -> chart-1.png, ...).
    void findUniqueFileName(std::wstring& name);
    void createNewFile();
    void createTempFile();
    void openTempFile();
    void exchangeFiles();
    void verifyQuickTimeComponents();
    short compressionQualityToCodecQ(short quality) const;
    bool isQuickTimeVersion64orHigher() const;
    // Encodes the image with the exporter of the file type and writes it with the type and
    // creator codes; answers the last status (0 on success). GIF files are not written.
    short writeCGImage(zkplatform::RgbaImage const& image, zkplatform::ImageEncoding* ahead = nullptr);
    // What writeCGImage encodes with.
    zkplatform::ExportOptions exportOptions() const;
    // The file the byte writers write; false after recording that it has no usable name.
    bool createCFWriteStream(zkplatform::FileSpec& spec);
    // A one-page PDF document of the rectangle's size collected in pdf; null after
    // recording that none can be made.
    std::unique_ptr<zkplatform::PdfCanvas> createPDFContext(zkplatform::DrawRect rect,
                                                            std::vector<uint8_t>& pdf);

    // 0 when a file exists at the name, -43 when the name is valid and its folder exists
    // but the file does not, another file-system status otherwise.
    static short verifyFileName(std::wstring const& name);

private:
    // A status of the writing steps that says the target recorded the failure itself.
    static constexpr int kStatusRecorded = 1;

    static uint32_t fileTypeOf(short formatID);
    std::wstring location(wchar_t const* suffix) const;
    void deleteTempFile();
    // The first free numbered name of `name` from `counter` on, which then stands after it;
    // false after recording that there is none.
    bool findFreeNumberedName(std::wstring& name, int& counter);
    void createUnderNumberedName(std::wstring const& name);
    // Answers kFileExists, recording nothing, when another writer has the name by now.
    int createFile(zkplatform::FileSpec const& spec, wchar_t const* failureLocation);
    // Records kFileWriteError, naming the file, when something other than a file (a folder,
    // a device, a pipe, a socket) has the name, or a file this process may not write: a save
    // never puts a file in its place.
    bool refuseUnwritable(std::wstring const& name, wchar_t const* failureLocation);
    // The look refuseUnwritable made at the target, handed to the replacement that writes the
    // same name next, so that the name is neither converted nor looked at twice.
    std::optional<zkplatform::ReplaceableTarget> takeLook(zkplatform::FileSpec const& spec);
    // Writes beside the target and renames over it (or fills an open PICT target's
    // temporary file); failures keep the former content.
    bool writesIntoTempFile() const;
    // The flags that keep a file found under the name.
    bool keepsExistingFiles() const;
    int beginReplacement(zkplatform::FileReplacement& replacement, zkplatform::FileSpec const& spec);
    // Puts the written file in place by the flag, under the next free number when another
    // writer took the name since; `spec` then names the file written.
    int commitReplacement(zkplatform::FileReplacement& replacement, zkplatform::FileSpec& spec);
    int storeBytes(zkplatform::FileSpec& spec, uint8_t const* bytes, std::size_t size);
    void writeBytes(uint8_t const* bytes, std::size_t size, wchar_t const* openLocation,
                    wchar_t const* shortWriteLocation);
    void recordWriteStatus(int status, wchar_t const* openLocation, wchar_t const* shortWriteLocation);
    bool pixelsFit(unsigned long length, zkplatform::DrawRect rect, std::size_t& width,
                   std::size_t& height) const;

    std::wstring mClassName;
    short mFRefNum;
    zkplatform::ReadWriteFile mTempFile;
    bool mHasTempFile;
    bool mTempFileWritten;   // the exchange must never empty the target
    zkplatform::FileSpec mFileSpec;
    zkplatform::FileSpec mTempFileSpec;
    zkplatform::FileReplacement mPieces;
    struct TargetLook {
        std::wstring name;
        std::string path;
        zkplatform::ReplaceableTarget seen;
    };
    std::optional<TargetLook> mLook;
    // The name as prepareFileName found it and as it left it, from which a name taken at the
    // commit is numbered on.
    struct Numbering {
        std::wstring given;
        std::wstring prepared;
    };
    Numbering mNumbering;
    uint32_t mFileType;
    uint32_t mCreator;
};

#endif
