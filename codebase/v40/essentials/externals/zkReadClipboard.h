/*
 * Declares the layer between zkReadExternal and a platform's clipboard class, which adds the
 * reading and drawing.
 */
#ifndef ZKREADCLIPBOARD_H
#define ZKREADCLIPBOARD_H

// The platform-neutral clipboard picture source.

#include "zkReadExternal.h"

class zkReadClipboard : public zkReadExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkReadClipboard";

    zkReadClipboard();
    ~zkReadClipboard() override;

    short getSourceID() const override;
    void dump(short level, std::wstring const& parentPath) const override;

private:
    // Private, so a derived class needs a name of its own for its error locations.
    std::wstring mClassName;
};

#endif
