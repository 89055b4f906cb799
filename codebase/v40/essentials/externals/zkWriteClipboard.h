/*
 * Declares the clipboard target, whose only additions to zkWriteExternal are its target id, its
 * dump and its stored class name.
 */
#ifndef ZKWRITECLIPBOARD_H
#define ZKWRITECLIPBOARD_H

// The platform-neutral clipboard target.

#include "zkWriteExternal.h"

class zkWriteClipboard : public zkWriteExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteClipboard";

    zkWriteClipboard();
    ~zkWriteClipboard() override;

    short getTargetID() const override;
    void dump(short level, std::wstring const& parentPath) const override;

private:
    std::wstring mClassName;
};

#endif
