/*
 * Turns a node into a run of text and measures it on demand. setUp takes the text straight from a
 * character-data node or gathers it from the tree below an element, whose attributes give the font
 * parts the span sets itself. Nothing is measured then; the first measure getter runs
 * calculateMetrics, which resolves the font through the parents and fills all six measures
 * together. Later getters return those kept values, so text, fonts and parent need to be in place
 * before the first request.
 */
#include "zkObjTextSpan.h"

#include "zkAppearanceParts.h"
#include "zkFontFamily.h"
#include "zkFontMetrics.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Plain character data and CDATA sections count alike as text.
bool isCharacterData(zkXMLNode const& node)
{
    long const id = node.getElementID();
    return id == zkXMLElement::kXMLPCDATA || id == zkXMLElement::kXMLCDATA;
}

// Every piece of character data below the node in document order, through nested spans.
void appendText(zkXMLNode const& node, zkString_v3& text)
{
    // Pieces are joined without a separator: a child "a", a nested span holding "b" and a child
    // "c" give "abc". Elements other than spans are skipped together with their content.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (isCharacterData(child))
            text += child.getElementValue();
        else if (child.getElementID() == zkXMLElement::kTextSpan)
            appendText(child, text);
    }
}

} // namespace

zkObjTextSpan::zkObjTextSpan(zkObj_ABC const* parent, zkSettings const& settings,
                             zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node), mDoRecalcMetrics(true), mAscent(0.0),
      mDescent(0.0), mLeading(0.0), mLineHeight(0.0), mStringHeight(0.0), mStringWidth(0.0)
{
    // The measures start at 0.0 with the flag set, so these zeros are not taken for results.
    setUp(node);
}

// Measures and flag are copied as a pair: a copy of a measured span answers without resolving a
// font, and a copy of an unmeasured one measures itself when first asked.
zkObjTextSpan::zkObjTextSpan(zkObjTextSpan const& other)
    : zkObj_ABC(other), mFont(other.mFont), mText(other.mText),
      mDoRecalcMetrics(other.mDoRecalcMetrics), mAscent(other.mAscent),
      mDescent(other.mDescent), mLeading(other.mLeading), mLineHeight(other.mLineHeight),
      mStringHeight(other.mStringHeight), mStringWidth(other.mStringWidth)
{
}

zkObjTextSpan& zkObjTextSpan::operator=(zkObjTextSpan const& other)
{
    if (this != &other) {
        // Cloning into a local comes before the base assignment, so that a failure here changes
        // nothing.
        zkTextFontParts font(other.mFont);
        zkObj_ABC::operator=(other);
        mFont = std::move(font);
        mText = other.mText;
        mDoRecalcMetrics = other.mDoRecalcMetrics;
        mAscent = other.mAscent;
        mDescent = other.mDescent;
        mLeading = other.mLeading;
        mLineHeight = other.mLineHeight;
        mStringHeight = other.mStringHeight;
        mStringWidth = other.mStringWidth;
    }
    return *this;
}

zkObjTextSpan::~zkObjTextSpan() = default;

zkObjTextSpan* zkObjTextSpan::clone() const
{
    return new zkObjTextSpan(*this);
}

void zkObjTextSpan::setUp(zkXMLNode const& node)
{
    // Such a node carries the text as its own value. No font part is read from it, so a span built
    // this way takes its whole font from above.
    if (isCharacterData(node)) {
        mText = node.getElementValue();
        return;
    }
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes that are no font part are passed over, as the result of the call is not used.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        mFont.setUp(getSettings(), attributes, i);
    // Gathered in a local and then assigned, so a former text is replaced, not extended, and
    // survives a failure while gathering. The node's own element ID is not checked further, so an
    // element of another name is treated like a span.
    zkString_v3 text;
    appendText(node, text);
    mText = text;
}

zkFontFamily zkObjTextSpan::getFontFamily() const
{
    return mFont.resolveFamily(*this, __FILE__);
}

zkFontSize zkObjTextSpan::getFontSize() const
{
    return mFont.resolveSize(*this, __FILE__);
}

zkFontStyle zkObjTextSpan::getFontStyle() const
{
    return mFont.resolveStyle(*this, __FILE__);
}

// A direct call measures again whatever the flag says, whereas the getters go through measure and
// do so just while it is set.
void zkObjTextSpan::calculateMetrics() const
{
    if (mText.isEmpty()) {
        mAscent = mDescent = mLeading = mLineHeight = mStringHeight = mStringWidth = 0.0;
    } else {
        // Style, size, family: the order in which a missing font is noticed.
        zkFontStyle const style = getFontStyle();
        zkFontSize const size = getFontSize();
        zkFontFamily const family = getFontFamily();
        zkFontMetrics const metrics(family, size, style);
        // The width is the one measure that needs the text. It is taken before the members are
        // written, so a failure here leaves them as they were.
        double const width = metrics.getStringWidth(mText);
        mAscent = metrics.getAscent();
        mDescent = metrics.getDescent();
        mLeading = metrics.getLeading();
        mLineHeight = metrics.getLineHeight();
        mStringHeight = metrics.getStringHeight();
        mStringWidth = width;
    }
    // Cleared for an empty text as well, so that its zeros count as a result.
    mDoRecalcMetrics = false;
}

void zkObjTextSpan::measure() const
{
    // One pass serves all six getters: getAscent followed by getStringWidth builds the font
    // metrics once.
    if (mDoRecalcMetrics)
        calculateMetrics();
}

double zkObjTextSpan::getAscent() const
{
    measure();
    return mAscent;
}

double zkObjTextSpan::getDescent() const
{
    measure();
    return mDescent;
}

double zkObjTextSpan::getLeading() const
{
    measure();
    return mLeading;
}

double zkObjTextSpan::getLineHeight() const
{
    measure();
    return mLineHeight;
}

double zkObjTextSpan::getStringHeight() const
{
    measure();
    return mStringHeight;
}

double zkObjTextSpan::getStringWidth() const
{
    measure();
    return mStringWidth;
}

zkString_v3 zkObjTextSpan::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        mFont.serialize(writer, out, target, what, levels, indent, childPath);
        writer.addVariable(out, "zkString_v3", "mText           ", mText);
        // The flag and the measures are read from the members, not through the getters, so writing
        // them out starts no measurement. While the flag is true, the measures may still be the
        // initial zeros.
        writer.addVariable(out, "tBool", "mDoRecalcMetrics", mDoRecalcMetrics);
        writer.addVariable(out, "tReal", "mAscent         ", mAscent);
        writer.addVariable(out, "tReal", "mDescent        ", mDescent);
        writer.addVariable(out, "tReal", "mLeading        ", mLeading);
        writer.addVariable(out, "tReal", "mLineHeight     ", mLineHeight);
        writer.addVariable(out, "tReal", "mStringHeight   ", mStringHeight);
        writer.addVariable(out, "tReal", "mStringWidth    ", mStringWidth);
    }
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
