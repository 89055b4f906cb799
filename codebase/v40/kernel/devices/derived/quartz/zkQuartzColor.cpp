/*
 * Converts a zkColor into floats laid out for one colour space and makes the drawing layer's
 * colour from them. The constructor runs the stages in order: size mComponents, fill it, then
 * create the colour. The choice by colour model sits in the static componentsOf, so gradient stops
 * are converted by the same rule. Calling setUpComponents later changes the floats alone;
 * createColor must follow before getColorRef reflects them.
 */
#include "zkQuartzColor.h"

#include <stdexcept>

#include "zkColor.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

[[noreturn]] void throwColorError(long errorID, unsigned long line, char const* function)
{
    throw zkException(errorID, line, function, __FILE__, zkDictionary());
}

} // namespace

zkQuartzColor::zkQuartzColor(ColorSpace const& colorSpace, zkColor const& color)
    : mColorSpace(colorSpace)
{
    // Must come before the first dereference, since reading through an empty optional is
    // undefined.
    if (!mColorSpace)
        throwColorError(zkErrorConstants::kInvalidColorSpace, __LINE__, "zkQuartzColor");
    // Sized from the space rather than the colour, one extra for alpha: a three-component space
    // gives four floats.
    mComponents.assign(std::size_t(mColorSpace->componentCount()) + 1, 0.0f);
    setUpComponents(color);
    createColor();
}

zkQuartzColor::~zkQuartzColor() = default;

zkplatform::DrawColor const& zkQuartzColor::getColorRef() const
{
    if (!mColorRef)
        throwColorError(zkErrorConstants::kNullPointer, __LINE__, "getColorRef");
    return *mColorRef;
}

std::vector<double> zkQuartzColor::componentsOf(zkplatform::DrawColorSpace const& space,
                                                zkColor const& color, char const* function)
{
    std::vector<double> values;
    switch (space.model()) {
    case zkplatform::ColorModel::Monochrome:
        values = {color.getGrayValue()};
        break;
    case zkplatform::ColorModel::RGB:
        values = {color.getRGBRed(), color.getRGBGreen(), color.getRGBBlue()};
        break;
    case zkplatform::ColorModel::CMYK:
        values = {color.getCMYKCyan(), color.getCMYKMagenta(), color.getCMYKYellow(),
                  color.getCMYKBlack()};
        break;
    default:
        throwColorError(zkErrorConstants::kInvalidColorSpace, __LINE__, function);
    }
    values.push_back(color.getAlpha());
    return values;
}

void zkQuartzColor::setUpComponents(zkColor const& color)
{
    std::vector<double> const values = componentsOf(*mColorSpace, color, "setUpComponents");
    try {
        // at() makes a colour with more values than mComponents holds end as kIndexOutOfRange
        // instead of writing past the end.
        for (std::size_t i = 0; i < values.size(); ++i)
            mComponents.at(i) = float(values[i]);
    } catch (std::out_of_range const&) {
        throwColorError(zkErrorConstants::kIndexOutOfRange, __LINE__, "setUpComponents");
    }
}

void zkQuartzColor::createColor()
{
    // Cleared first, so after a failed attempt getColorRef throws rather than returning the
    // previous colour.
    mColorRef.reset();
    mColorRef = zkplatform::DrawColor::make(*mColorSpace, mComponents);
    if (!mColorRef)
        throwColorError(zkErrorConstants::kNullPointer, __LINE__, "createColor");
}

} // namespace zkGRAPH
