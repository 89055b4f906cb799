#ifndef ZKREADCLIPBOARD_MAC_H
#define ZKREADCLIPBOARD_MAC_H

// The picture on the system clipboard: PDF, PICT or JPEG, preferred in that order. The
// clipboard is read anew for every size computation and every drawing; only the computed
// size is kept. Clipboard data comes from other programs: it goes through the same bounded
// decoders as picture files.

#include <cstdint>
#include <vector>

#include "zkReadClipboard.h"
#include "zkplatform/quartz_canvas.h"

class zkBitmap_OLD;

class zkReadClipboard_MAC : public zkReadClipboard {
public:
    static constexpr wchar_t kClassName[] = L"zkReadClipboard_MAC";

    zkReadClipboard_MAC();
    ~zkReadClipboard_MAC() override;

    long getWidth() override;
    long getHeight() override;
    void getDimension(long* dimension) override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination);
    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination,
                      float const* anchor);
    virtual void copy(zkBitmap_OLD const* bitmap);

    // True when the clipboard holds the flavour of kPDF, kPCT or kJPG; false for any other
    // format id and when the clipboard cannot be read.
    static bool isFormatID(short formatID);
    // True when the clipboard holds a picture this source can read.
    static bool verifyType();

    void calculateDimension();
    void calculateDimensionPDF();
    void calculateDimensionPict();
    void calculateDimensionImage();
    void drawPDF(zkplatform::DrawCanvas* canvas, float const* destination, float const* anchor);
    void drawPict(zkplatform::DrawCanvas* canvas, float const* destination, float const* anchor);
    void drawImage(zkplatform::DrawCanvas* canvas, float const* destination, float const* anchor);

private:
    std::wstring location(wchar_t const* operation, int step) const;
    // The flavour's bytes; false after recording the failed step under the operation.
    bool readFlavour(uint32_t code, wchar_t const* operation, std::vector<uint8_t>& bytes);
    // The first readable flavour on the clipboard, kUnknown for none.
    static short presentFormat();

    std::wstring mClassName;
};

#endif
