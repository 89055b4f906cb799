#ifndef ZKREADFILE_H
#define ZKREADFILE_H

// The platform-neutral file source: the format id follows the file name's extension.

#include "zkReadExternal.h"

class zkReadFile : public zkReadExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkReadFile";

    zkReadFile();
    ~zkReadFile() override;

    short getSourceID() const override;
    void setInfo(std::wstring const& path) override;
    void dump(short level, std::wstring const& parentPath) const override;

    // The lower-cased text after the last "." of the whole path; empty without one.
    static std::wstring extractExtension(std::wstring const& path);

private:
    std::wstring mClassName;
};

#endif
