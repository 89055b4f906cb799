#ifndef ZKWRITEFILE_H
#define ZKWRITEFILE_H

// The platform-neutral part of a file target: the file name and what happens when a file
// of that name exists already.

#include "zkWriteExternal.h"

class zkWriteFile : public zkWriteExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteFile";

    static constexpr short kAddCounter = 1;   // keep the file, write under a numbered name
    static constexpr short kReplace = 2;
    static constexpr short kThrowError = 3;
    static constexpr short kAppend = 4;       // reaches a target only from code
    static constexpr wchar_t kExtensionSeparator[] = L".";

    zkWriteFile();
    ~zkWriteFile() override;

    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;
    short getTargetID() const override;

    virtual bool isTextFile() const;
    virtual std::wstring getFileName() const;
    virtual short getFileFlag() const;
    virtual void setFileName(std::wstring const& name);
    virtual void setFileFlag(short flag);

private:
    std::wstring mClassName;
    std::wstring mFileName;
    short mFileFlag;
};

#endif
