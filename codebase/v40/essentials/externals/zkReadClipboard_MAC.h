#ifndef ZKREADCLIPBOARD_MAC_H
#define ZKREADCLIPBOARD_MAC_H

// The picture on the system clipboard: PDF, PICT or JPEG, preferred in that order. The
// clipboard is read anew for every size computation and every drawing; only the computed
// size is kept.

#include "zkReadClipboard.h"

class zkReadClipboard_MAC : public zkReadClipboard {
public:
    static constexpr wchar_t kClassName[] = L"zkReadClipboard_MAC";

    zkReadClipboard_MAC();
    ~zkReadClipboard_MAC() override;

    void dump(short level, std::wstring const& parentPath) const override;

    // True when the clipboard holds the flavour of kPDF, kPCT or kJPG; false for any other
    // format id and when the clipboard cannot be read.
    static bool isFormatID(short formatID);
    // True when the clipboard holds a picture this source can read.
    static bool verifyType();

private:
    std::wstring mClassName;
};

#endif
