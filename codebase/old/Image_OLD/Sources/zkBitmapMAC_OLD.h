#ifndef ZKBITMAPMAC_OLD_H
#define ZKBITMAPMAC_OLD_H

#include "zkBitmap_OLD.h"

namespace zkplatform {
class DrawCanvas;
}

// The bitmap a picture owns. No picture ever gets a first bitmap, so drawing one draws
// nothing.
class zkBitmapMAC_OLD : public zkBitmap_OLD {
public:
    static inline const std::wstring kClassName = L"zkBitmapMAC_OLD";

    zkBitmapMAC_OLD();
    ~zkBitmapMAC_OLD() override;

    void dump(short level, const std::wstring& parentPath) const override;
    // frame: left, top, right, bottom; the anchor defaults to the frame's size at 0, 0.
    virtual void draw(zkplatform::DrawCanvas* context, const float* frame);
    virtual void draw(zkplatform::DrawCanvas* context, const float* frame, const float* anchor);

private:
    std::wstring mClassName;
};

#endif
