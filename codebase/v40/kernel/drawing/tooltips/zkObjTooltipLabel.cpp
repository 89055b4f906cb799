/*
 * Builds, copies and writes out a tooltip label with its four optional parts: modifier keys,
 * truncation, text block and background. A part is a null pointer until its setter has run, so
 * callers ask the has methods before using a getter. setUp takes delay, status and keys from the
 * attributes and leaves the child elements to zkLabelParts. Text block and background know the
 * label as their parent, and for this reason they are copied differently from the other two parts.
 */
#include "zkObjTooltipLabel.h"

#include "zkAppearanceParts.h"
#include "zkLabelParts.h"
#include "zkModifierKeys.h"
#include "zkObjBackground.h"
#include "zkObjTextBlock.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextTruncation.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;
using zkAppearanceParts::partOf;

// The four part pointers are not listed and so start as null; setUp fills in those the node
// provides.
zkObjTooltipLabel::zkObjTooltipLabel(zkObj_ABC const* parent, zkSettings const& settings,
                                     zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node), mDelay(kDelayDefault),
      mObjectStatus(kObjectStatusDefault)
{
    setUp(node);
}

// Keys and truncation have no parent and are simply cloned. Text block and background go through
// cloneChild, so that the copies belong to this label and not to the other one.
zkObjTooltipLabel::zkObjTooltipLabel(zkObjTooltipLabel const& other)
    : zkObj_ABC(other), mDelay(other.mDelay), mObjectStatus(other.mObjectStatus),
      mModifierKeys(cloneOf(other.mModifierKeys)), mTruncation(cloneOf(other.mTruncation)),
      mText(cloneChild(other.mText.get())), mBackground(cloneChild(other.mBackground.get()))
{
}

zkObjTooltipLabel& zkObjTooltipLabel::operator=(zkObjTooltipLabel const& other)
{
    if (this != &other) {
        // The clones are made before anything in this label changes. If one of them throws, the
        // label still has its old parts, and the locals free what was already cloned. The moves at
        // the end then just swap in the finished parts.
        std::unique_ptr<zkModifierKeys> keys = cloneOf(other.mModifierKeys);
        std::unique_ptr<zkTextTruncation> truncation = cloneOf(other.mTruncation);
        std::unique_ptr<zkObjTextBlock> text = cloneChild(other.mText.get());
        std::unique_ptr<zkObjBackground> background = cloneChild(other.mBackground.get());
        zkObj_ABC::operator=(other);
        mDelay = other.mDelay;
        mObjectStatus = other.mObjectStatus;
        mModifierKeys = std::move(keys);
        mTruncation = std::move(truncation);
        mText = std::move(text);
        mBackground = std::move(background);
    }
    return *this;
}

// Defined here and not in the header, where the part types are just forward declared: unique_ptr
// needs the full type to delete its object.
zkObjTooltipLabel::~zkObjTooltipLabel() = default;

zkObjTooltipLabel* zkObjTooltipLabel::clone() const
{
    return new zkObjTooltipLabel(*this);
}

void zkObjTooltipLabel::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstTooltipsDelay:
            mDelay = attributes.getRealValue(i);
            break;
        case C::kAttrConstTooltipsObjectStatus:
            // The reader's integer is narrowed to the 32-bit type of the member and stored without
            // a look-up among the status constants.
            mObjectStatus = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        // The reader yields one key, the index of its name, not a list.
        case C::kAttrConstTooltipsModifierKeys:
            // The braces build a vector with one entry: a value of 2 becomes the list {2}.
            // setModifierKeys itself accepts longer lists.
            setModifierKeys({static_cast<long>(attributes.getSIntValue(i))});
            break;
        default:
            break;
        }
    }
    // The helper receives the label itself and the node. It runs after the attributes, when delay,
    // status and keys are already set.
    zkLabelParts::setUpParts(*this, node);
}

// The getter's name, file and line go along for the error raised when the part is null. The other
// three getters work the same way.
zkModifierKeys const& zkObjTooltipLabel::getModifierKeys() const
{
    return partOf(mModifierKeys, "getModifierKeys", __FILE__, __LINE__);
}

zkTextTruncation const& zkObjTooltipLabel::getTruncation() const
{
    return partOf(mTruncation, "getTruncation", __FILE__, __LINE__);
}

zkObjTextBlock const& zkObjTooltipLabel::getText() const
{
    return partOf(mText, "getText", __FILE__, __LINE__);
}

zkObjBackground const& zkObjTooltipLabel::getBackground() const
{
    return partOf(mBackground, "getBackground", __FILE__, __LINE__);
}

void zkObjTooltipLabel::setModifierKeys(std::vector<long> const& keys)
{
    // Because the old keys are released first, a constructor that throws leaves the label without
    // keys, and hasModifierKeys then returns false. The setters below share this behaviour.
    mModifierKeys.reset();
    mModifierKeys = std::make_unique<zkModifierKeys>(keys);
}

void zkObjTooltipLabel::setText(zkXMLNode const& node)
{
    mText.reset();
    // The label passes itself as parent, so the text block depends on the label's address; a label
    // must be copied through its copy operations, never byte by byte.
    mText = std::make_unique<zkObjTextBlock>(this, getSettings(), getCounter(), node);
}

void zkObjTooltipLabel::setTruncation(zkXMLNode const& node)
{
    mTruncation.reset();
    // A truncation rule takes no parent and no settings, just the counter and the node.
    mTruncation = std::make_unique<zkTextTruncation>(getCounter(), node);
}

void zkObjTooltipLabel::setBackground(zkXMLNode const& node)
{
    mBackground.reset();
    mBackground = std::make_unique<zkObjBackground>(this, getSettings(), getCounter(), node);
}

zkString_v3 zkObjTooltipLabel::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Returns an empty string before any opening line is written, so a call at depth 0 leaves no
    // empty shell in the output.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Computed once and used for the parts and the base, so that they all appear under the same
    // path.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kDelayMin", kDelayMin);
        writer.addConstant(out, "tReal", "kDelayMax", kDelayMax);
        writer.addConstant(out, "tReal", "kDelayDefault", kDelayDefault);
        // The casts turn the 32-bit constants into the long that goes with the tSInt tag; the
        // count below becomes unsigned long for tUInt.
        writer.addConstant(out, "tSInt", "kObjectStatusAny", static_cast<long>(kObjectStatusAny));
        writer.addConstant(out, "tSInt", "kObjectStatusDisabled",
                           static_cast<long>(kObjectStatusDisabled));
        writer.addConstant(out, "tSInt", "kObjectStatusNormal",
                           static_cast<long>(kObjectStatusNormal));
        writer.addConstant(out, "tSInt", "kObjectStatusSelected",
                           static_cast<long>(kObjectStatusSelected));
        writer.addConstant(out, "tUInt", "kNumOfObjectStatusConst",
                           static_cast<unsigned long>(kNumOfObjectStatusConst));
        // The array form takes the number of entries before the array. A status value is the index
        // of its name: 1 gives "disabled", 3 gives "selected". A new status needs its name at the
        // same position and a higher count.
        writer.addConstant(out, "tChar", "kObjectStatusNames", kNumOfObjectStatusConst,
                           kObjectStatusNames);
        writer.addConstant(out, "tSInt", "kObjectStatusDefault",
                           static_cast<long>(kObjectStatusDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        using zkAppearanceParts::addPart;
        writer.addVariable(out, "tReal", "mDelay", mDelay);
        writer.addVariable(out, "tSInt", "mObjectStatus", static_cast<long>(mObjectStatus));
        // A missing part is passed as a null pointer. levels and indent go in unchanged, whereas
        // the base call further down gets one level less and one indent more; reducing them here
        // as well would have to fit what addPart does.
        addPart(writer, out, "zkModifierKeys*", "mModifierKeys", mModifierKeys.get(), target,
                what, levels, indent, childPath);
        addPart(writer, out, "zkTextTruncation*", "mTruncation", mTruncation.get(), target, what,
                levels, indent, childPath);
        addPart(writer, out, "zkObjTextBlock*", "mText", mText.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkObjBackground*", "mBackground", mBackground.get(), target, what,
                levels, indent, childPath);
    }
    // Stands outside the tests above, so the base part is written even when neither constants nor
    // variables are asked for.
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
