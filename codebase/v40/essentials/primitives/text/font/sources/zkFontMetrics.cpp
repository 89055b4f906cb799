/*
 * Measures a font through the platform's text layer and keeps the font for later width queries.
 * calculateMetrics fills the font and the vertical values together, and getStringWidth then
 * measures against that same font. A default-constructed object has no font until calculateMetrics
 * runs.
 */
#include "zkFontMetrics.h"

#include <optional>

#include <zkplatform/textline.h>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkFontMetrics::zkFontMetrics()
    : mAscent(0.0), mDescent(0.0), mLeading(0.0), mStringHeight(0.0), mLineHeight(0.0),
      mCTFont()
{
}

// Delegating to the default constructor zeroes the values before measuring starts. If
// calculateMetrics throws, the exception leaves the constructor and the caller gets no object.
zkFontMetrics::zkFontMetrics(zkFontFamily const& family, zkFontSize const& size,
                             zkFontStyle const& style)
    : zkFontMetrics()
{
    calculateMetrics(family, size, style);
}

zkFontMetrics::zkFontMetrics(zkFontMetrics const& other) = default;

zkFontMetrics& zkFontMetrics::operator=(zkFontMetrics const& other) = default;

zkFontMetrics::~zkFontMetrics() = default;

void zkFontMetrics::calculateMetrics(zkFontFamily const& family, zkFontSize const& size,
                                     zkFontStyle const& style)
{
    mCTFont = zkConverter_MAC::createCTFont(family, size, style);
    // The blank stands in for any text, since only the vertical values of this line are used and
    // its width is ignored.
    std::optional<zkplatform::LineMeasure> const line = zkplatform::measureLine(*mCTFont, " ");
    if (!line)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "calculateMetrics",
                          __FILE__, zkDictionary());
    mAscent = line->ascent;
    mDescent = line->descent;
    mLeading = line->leading;
    // The leading counts in the line height only: ascent 9, descent 3 and leading 1 give a string
    // height of 12 and a line height of 13.
    mStringHeight = mAscent + mDescent;
    mLineHeight = mStringHeight + mLeading;
}

double zkFontMetrics::getStringWidth(zkString_v3 const& text) const
{
    // This test must come before the dereference below, as a placeholder has no font to measure
    // with.
    if (!mCTFont)
        return 0.0;
    // Nothing is cached, so each call lays the text out again; callers measuring the same text
    // often may want to keep the result.
    std::optional<zkplatform::LineMeasure> const line =
        zkplatform::measureLine(*mCTFont, zkConverter_MAC::toUTF8(text));
    if (!line)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getStringWidth", __FILE__,
                          zkDictionary());
    return line->width;
}

zkString_v3 zkFontMetrics::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mAscent      ", mAscent);
        writer.addVariable(out, "tReal", "mDescent     ", mDescent);
        writer.addVariable(out, "tReal", "mLeading     ", mLeading);
        writer.addVariable(out, "tReal", "mStringHeight", mStringHeight);
        writer.addVariable(out, "tReal", "mLineHeight  ", mLineHeight);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
