#include "zkPaint_OLD.h"

zkPaint_OLD::zkPaint_OLD() : mClassName(kClassName) {}

zkPaint_OLD::zkPaint_OLD(const zkGRAPH::zkFilterDropShadow_OLD& shadow)
    : mClassName(kClassName), mShadow(shadow)
{
}

void zkPaint_OLD::setShadow(const zkGRAPH::zkColor& color, const zkGRAPH::zkPoint2D& offsets,
                            double blur)
{
    mShadow.setColor(color);
    mShadow.setOffsets(offsets);
    mShadow.setBlur(blur);
}
