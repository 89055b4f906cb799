#ifndef ZKWRITEFILE_MAC_H
#define ZKWRITEFILE_MAC_H

// The file target: the file's type and creator codes, what happens when the file exists
// (a numbered name, replacement or an error), the temporary file exchanged with the target
// for PICT output, and the writers that put text, bytes, PDF data and bitmaps into the file.
//
// A file is never left half-written: every writer writes a new file beside the target and
// renames it over the target only when all bytes are out, so a failed write leaves the
// former content whole and reports its error. Names are full paths, checked, created and
// written under the same full path (nothing is shortened or reduced to 8 bits).

#include <cstdint>
#include <string>
#include <vector>

#include "zkWriteFile.h"
#include "zkplatform/files.h"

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
    // The text as the whole content of the file, one byte per character (its low 8 bits);
    // the old content stays whole until the new one is complete.
    virtual void writeString(std::wstring const& text);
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

    // 0 when a file exists at the name, -43 when the name is valid and its folder exists
    // but the file does not, another file-system status otherwise.
    static short verifyFileName(std::wstring const& name);

private:
    static uint32_t fileTypeOf(short formatID);
    std::wstring location(wchar_t const* suffix) const;
    void deleteTempFile();
    void createUnderNumberedName(std::wstring const& name);
    void createFile(zkplatform::FileSpec const& spec, wchar_t const* failureLocation);

    std::wstring mClassName;
    short mFRefNum;
    zkplatform::ReadWriteFile mTempFile;
    bool mHasTempFile;
    bool mTempFileWritten;   // the exchange must never empty the target
    zkplatform::FileSpec mFileSpec;
    zkplatform::FileSpec mTempFileSpec;
    uint32_t mFileType;
    uint32_t mCreator;
};

#endif
