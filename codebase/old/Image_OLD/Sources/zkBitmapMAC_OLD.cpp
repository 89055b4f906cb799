/*
 * Drawing without an anchor derives one from the frame and forwards to the three-argument
 * overload, which is empty here and can be overridden.
 */
#include "zkBitmapMAC_OLD.h"

#include "zkDumpFrame.h"

zkBitmapMAC_OLD::zkBitmapMAC_OLD() : mClassName(kClassName) {}

zkBitmapMAC_OLD::~zkBitmapMAC_OLD() = default;

void zkBitmapMAC_OLD::draw(zkplatform::DrawCanvas* context, const float* frame)
{
    // A frame of 10, 20, 110, 70 gives the anchor 0, 0, 100, 50.
    float const anchor[4] = {0, 0, frame[2] - frame[0], frame[3] - frame[1]};
    draw(context, frame, anchor);
}

void zkBitmapMAC_OLD::draw(zkplatform::DrawCanvas*, const float*, const float*) {}

void zkBitmapMAC_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Image_OLD/Sources/zkBitmapMAC_OLD");
    if (!frame.isActive())
        return;
    zkBitmap_OLD::dump(level, frame.getPath());
}
