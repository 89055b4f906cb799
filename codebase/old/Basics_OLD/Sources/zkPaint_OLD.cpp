#include "zkPaint_OLD.h"

namespace {

std::wstring const& classNameText()
{
    static std::wstring const text(zkPaint_OLD::kClassName);
    return text;
}

} // namespace

zkPaint_OLD::zkPaint_OLD() : mClassName(classNameText()) {}

zkPaint_OLD::zkPaint_OLD(const zkGRAPH::zkFilterDropShadow_OLD& shadow)
    : mClassName(classNameText()), mShadow(shadow)
{
}

void zkPaint_OLD::setShadow(const zkGRAPH::zkColor& color, const zkGRAPH::zkPoint2D& offsets,
                            double blur)
{
    mShadow.setColor(color);
    mShadow.setOffsets(offsets);
    mShadow.setBlur(blur);
}
