/*
 * Gives each paint a drop shadow without storing one per object: a null mShadow stands for one
 * shared default. The copying constructor clones the other paint's own shadow, so a later
 * setShadow on either paint leaves the other alone.
 */
#include "zkPaint_OLD.h"

namespace {

std::wstring const& paintClassName()
{
    static std::wstring const text(zkPaint_OLD::kClassName);
    return text;
}

} // namespace

const zkGRAPH::zkFilterDropShadow_OLD& zkPaint_OLD::noShadow()
{
    // Built on the first call and handed out as const, since the paints without their own shadow
    // share it.
    static const zkGRAPH::zkFilterDropShadow_OLD shadow;
    return shadow;
}

zkPaint_OLD::zkPaint_OLD() : mClassName(paintClassName()) {}

zkPaint_OLD::zkPaint_OLD(const zkPaint_OLD* other)
    : mClassName(paintClassName()),
      mShadow(other && other->mShadow ? std::make_unique<zkGRAPH::zkFilterDropShadow_OLD>(*other->mShadow)
                                      : nullptr)
{
}

void zkPaint_OLD::setShadow(const zkGRAPH::zkColor& color, const zkGRAPH::zkPoint2D& offsets,
                            double blur)
{
    if (!mShadow)
        mShadow = std::make_unique<zkGRAPH::zkFilterDropShadow_OLD>();
    mShadow->setColor(color);
    mShadow->setOffsets(offsets);
    mShadow->setBlur(blur);
}
