/*
 * Keeps a text run with a repeat flag, a gap and an orientation, read from a pen's XML node.
 * Construction sets the defaults, then setUp overrides them from the attributes and builds the run
 * from a text child element. The run is optional, so hasText should be asked before getText. The
 * pen owns its run alone: copying and assigning clone it.
 */
#include "zkPenText.h"

#include "zkAppearanceParts.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenText::zkPenText(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : zkPen_ABC(settings, counter, node), mDoRepeat(kDoRepeatDefault),
      mGap(kGapLengthDefault, kGapTypeDefault), mOrientation(kOrientationDefault)
{
    // mText is still null here and stays null if the node has no text element.
    setUp(node);
}

zkPenText::zkPenText(zkPenText const& other)
    : zkPen_ABC(other), mDoRepeat(other.mDoRepeat), mGap(other.mGap),
      mOrientation(other.mOrientation), mText(zkAppearanceParts::cloneOf(other.mText))
{
}

zkPenText& zkPenText::operator=(zkPenText const& other)
{
    if (this != &other) {
        // The clone comes first so that a failure in it leaves this pen as it was. A source
        // without a run is meant to clear this one too, which the move at the end does by
        // replacing the old pointer.
        std::unique_ptr<zkTextRun> text = zkAppearanceParts::cloneOf(other.mText);
        zkPen_ABC::operator=(other);
        mDoRepeat = other.mDoRepeat;
        mGap = other.mGap;
        mOrientation = other.mOrientation;
        mText = std::move(text);
    }
    return *this;
}

zkPenText::~zkPenText() = default;

// Goes through the copy constructor, so the new pen, which the caller owns, has its own run.
zkPenText* zkPenText::clone() const
{
    return new zkPenText(*this);
}

// Attributes the node lacks keep their present value, be it the default or one from an earlier
// call.
void zkPenText::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstPenTextRepeat:
            mDoRepeat = attributes.getBoolValue(i);
            break;
        case C::kAttrConstPenTextGap:
            mGap = attributes.getLength(i);
            break;
        case C::kAttrConstOrientation:
            mOrientation = attributes.getOrientation(i);
            break;
        default:
            break;
        }
    }
    // The pen holds one run, so with several text elements each is built in turn and the last one
    // remains. The marker pen differs here, as it gathers its children in a list.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() == zkXMLElement::kText)
            setText(node.getChildNode(i));
}

// Builds the run with the pen's own settings and counter. The node's element ID is not looked at,
// so a direct caller has to pass a text element.
void zkPenText::setText(zkXMLNode const& node)
{
    mText.reset();
    mText = std::make_unique<zkTextRun>(getSettings(), getCounter(), node);
}

zkTextRun const& zkPenText::getText() const
{
    return zkAppearanceParts::partOf(mText, "getText", __FILE__, __LINE__);
}

zkString_v3 zkPenText::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kDoRepeatDefault", kDoRepeatDefault);
        writer.addConstant(out, "tReal", "kGapLengthDefault", kGapLengthDefault);
        writer.addConstant(out, "tReal", "kGapLengthMin", kGapLengthMin);
        writer.addConstant(out, "tReal", "kGapLengthMax", kGapLengthMax);
        writer.addConstant(out, "tSInt", "kGapTypeDefault", kGapTypeDefault);
        writer.addConstant(out, "tReal", "kOrientationDefault", kOrientationDefault);
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mDoRepeat", mDoRepeat);
        writer.addVariable(out, "zkLength", "mGap", mGap);
        writer.addVariable(out, "zkOrientation", "mOrientation", mOrientation);
        // Called with or without a run; without one, addPart gets a null pointer.
        zkAppearanceParts::addPart(writer, out, "zkTextRun*", "mText", mText.get(), target, what,
                                   levels, indent, childPath);
    }
    // Comes after the condition, so the base part is asked for even when variables are switched
    // off.
    out << zkPen_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
