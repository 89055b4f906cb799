/*
 * Holds the state that text blocks and tables share and leaves the line work to the derived
 * classes. Font parts and spacing are read during construction; a part that stays unset is looked
 * up through the parents when a getter asks for it. The size is kept in mSize behind the flag
 * mDoRecalcSize, so getSize reaches the derived calculateSize only while the flag is set. The span
 * helpers work on a list the derived class owns and keep the spans' parent on the element that
 * holds them.
 */
#include "zkObjTextElement_ABC.h"

#include <vector>

#include "zkAppearanceParts.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkObjTextSpan.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextElement_ABC::zkObjTextElement_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                                           zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node),
      mSpaceY(kSpaceYLengthDefault, kSpaceYTypeDefault), mRefLength(1.0), mAnchorPoint(),
      mDoRecalcSize(true), mSize()
{
    // The setUp of a text block hides this one and does not call it, so calling that one later
    // reads neither font nor spacing again.
    setUp(node);
}

zkObjTextElement_ABC::zkObjTextElement_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                                           zkObjectCounter& counter)
    : zkObj_ABC(parent, settings, counter), mSpaceY(kSpaceYLengthDefault, kSpaceYTypeDefault),
      mRefLength(1.0), mAnchorPoint(), mDoRecalcSize(true), mSize()
{
}

// The kept size travels with its flag, so a copy of a measured element answers getSize without a
// new calculation.
zkObjTextElement_ABC::zkObjTextElement_ABC(zkObjTextElement_ABC const& other)
    : zkObj_ABC(other), mFont(other.mFont), mSpaceY(other.mSpaceY),
      mRefLength(other.mRefLength), mAnchorPoint(other.mAnchorPoint),
      mDoRecalcSize(other.mDoRecalcSize), mSize(other.mSize)
{
}

zkObjTextElement_ABC& zkObjTextElement_ABC::operator=(zkObjTextElement_ABC const& other)
{
    if (this != &other) {
        // The font parts are cloned first, while nothing has changed, so a failed clone leaves the
        // element as it was.
        zkTextFontParts font(other.mFont);
        zkObj_ABC::operator=(other);
        mFont = std::move(font);
        mSpaceY = other.mSpaceY;
        mRefLength = other.mRefLength;
        mAnchorPoint = other.mAnchorPoint;
        mDoRecalcSize = other.mDoRecalcSize;
        mSize = other.mSize;
    }
    return *this;
}

zkObjTextElement_ABC::~zkObjTextElement_ABC() = default;

void zkObjTextElement_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The font parts get the first look at an attribute; only one they do not take is compared
    // with the spacing.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (!mFont.setUp(getSettings(), attributes, i) &&
            attributes.getID(i) == zkXMLConstants::kAttrConstSpaceY)
            mSpaceY = attributes.getLength(i);
}

// The three font setters leave mDoRecalcSize and the spans' own measures as they are. A font
// therefore has to be set before the spans are measured; for the element's size,
// setDoRecalcSize(true) asks for a new calculation.
void zkObjTextElement_ABC::setFontFamily(zkFontFamily const& family)
{
    mFont.setFamily(family);
}

void zkObjTextElement_ABC::setFontSize(zkFontSize const& size)
{
    mFont.setSize(size);
}

void zkObjTextElement_ABC::setFontStyle(zkFontStyle const& style)
{
    mFont.setStyle(style);
}

void zkObjTextElement_ABC::setFontDefaults(zkFontFamily const& family, zkFontSize const& size,
                                           zkFontStyle const& style)
{
    // Each part is tested on its own: an element with just a size keeps it and takes the family
    // and style given here. Once all are set, another call changes nothing, so the first owner to
    // hand down defaults wins.
    if (!mFont.getFamily())
        mFont.setFamily(family);
    if (!mFont.getSize())
        mFont.setSize(size);
    if (!mFont.getStyle())
        mFont.setStyle(style);
}

zkFontFamily zkObjTextElement_ABC::getFontFamily() const
{
    return mFont.resolveFamily(*this, __FILE__);
}

zkFontSize zkObjTextElement_ABC::getFontSize() const
{
    return mFont.resolveSize(*this, __FILE__);
}

zkFontStyle zkObjTextElement_ABC::getFontStyle() const
{
    return mFont.resolveStyle(*this, __FILE__);
}

zkSize2D const& zkObjTextElement_ABC::getSize(double maxWidth) const
{
    // maxWidth counts only while the flag is set. If the first request is getSize(200), a
    // following getSize(100) returns the size found for 200, until setDoRecalcSize(true) is
    // called.
    if (mDoRecalcSize) {
        // The flag falls only after this returns, so an exception leaves the calculation due.
        // mSize goes in with its last value, which an override that writes nothing leaves
        // standing.
        calculateSize(mSize, maxWidth);
        mDoRecalcSize = false;
    }
    return mSize;
}

zkRect2D zkObjTextElement_ABC::getFrame() const
{
    // Calculates nothing, so getSize has to come first for the rectangle to match the present
    // content.
    return zkRect2D(mAnchorPoint, mSize);
}

void zkObjTextElement_ABC::attachSpan(std::vector<zkObjTextSpan>& spans, zkXMLNode const& node)
{
    // Growing the vector may move the spans, which makes earlier references and pointers into the
    // list invalid. If building the span throws, neither the list nor the flag changes.
    spans.push_back(zkObjTextSpan(this, getSettings(), getCounter(), node));
    setDoRecalcSize(true);
}

void zkObjTextElement_ABC::adoptSpans(std::vector<zkObjTextSpan>& spans) const
{
    for (zkObjTextSpan& span : spans)
        setParentOf(span, this);
}

double zkObjTextElement_ABC::lineHeightAt(std::vector<double> const& lineHeights,
                                          unsigned long index, char const* file)
{
    // An index equal to the size is already out of range: three heights allow 0 to 2, and 3 throws
    // with both numbers in the details.
    if (index >= lineHeights.size()) {
        zkDictionary details;
        details.addProperty(zkString_v3("mLineHeights.size()"),
                            static_cast<unsigned long>(lineHeights.size()));
        details.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getLineHeightAt", file,
                          details);
    }
    return lineHeights[index];
}

zkString_v3 zkObjTextElement_ABC::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kSpaceYLengthDefault", kSpaceYLengthDefault);
        writer.addConstant(out, "tSInt", "kSpaceYTypeDefault  ", kSpaceYTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // The font parts take levels and indent unchanged, while the base below is called one
        // level down.
        mFont.serialize(writer, out, target, what, levels, indent, childPath);
        writer.addVariable(out, "zkLength", "mSpaceY      ", mSpaceY);
        writer.addVariable(out, "tReal", "mRefLength   ", mRefLength);
        writer.addVariable(out, "zkPoint2D", "mAnchorPoint ", mAnchorPoint);
        // Written as kept, without a calculation: while this flag is true, mSize may be out of
        // date.
        writer.addVariable(out, "tBool", "mDoRecalcSize", mDoRecalcSize);
        writer.addVariable(out, "zkSize2D", "mSize        ", mSize);
    }
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
