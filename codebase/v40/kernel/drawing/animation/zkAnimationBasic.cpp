/*
 * Fills a preset animation from the attributes of an XML node and writes its state out as text.
 * Construction sets the defaults first and then lets setUp overwrite those that the node names, so
 * an attribute left out keeps its default. The dump nests: the move and the base part are
 * serialized one level deeper, inside the frame that this class opens and closes.
 */
#include "zkAnimationBasic.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationBasic::zkAnimationBasic(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
    : zkAnimation_ABC(settings, counter, node), mMove(kMoveDefault), mRotation(kRotationDefault),
      mDoScale(kDoScaleDefault), mDoFade(kDoFadeDefault), mEasing(kEasingDefault),
      mDuration(kDurationDefault)
{
    // This must come after the initializers, since setUp touches just the members whose attributes
    // are present. The begin texts and the delays have no initializer and start as empty vectors.
    setUp(node);
}

zkAnimationBasic::zkAnimationBasic(zkAnimationBasic const& other) = default;

zkAnimationBasic& zkAnimationBasic::operator=(zkAnimationBasic const& other) = default;

zkAnimationBasic::~zkAnimationBasic() = default;

zkAnimationBasic* zkAnimationBasic::clone() const
{
    // The copy is allocated with new, and the caller owns it.
    return new zkAnimationBasic(*this);
}

void zkAnimationBasic::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        // Attributes are taken in the order of the node, so a repeated one overwrites the value
        // before it. Calling setUp again on a used object does not restore defaults: what the new
        // node omits keeps its old value.
        switch (attributes.getID(i)) {
        case C::kAttrConstAnimationMove:
            mMove = attributes.getLocation2D(i);
            break;
        case C::kAttrConstAnimationRotate:
            mRotation = attributes.getOrientation(i);
            break;
        case C::kAttrConstAnimationScaling:
            mDoScale = attributes.getBoolValue(i);
            break;
        case C::kAttrConstAnimationFading:
            mDoFade = attributes.getBoolValue(i);
            break;
        case C::kAttrConstAnimationEasing:
            // The easing is stored as the number the attribute yields, without a comparison with
            // kNumOfEasingConst here.
            mEasing = attributes.getSIntValue(i);
            break;
        case C::kAttrConstAnimationDuration:
            mDuration = attributes.getClockValue(i);
            break;
        case C::kAttrConstAnimationBegin:
            mBegin = attributes.getStringVector(i);
            break;
        case C::kAttrConstAnimationDelays:
            mDelays = attributes.getClockValueVector(i);
            break;
        default:
            break;
        }
    }
}

zkString_v3 zkAnimationBasic::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    // Just the exact value 0 ends the dump. With levels at 1 this class writes its own part and
    // hands 0 to the move and the base; a negative count passes this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfMoveConst",
                           static_cast<unsigned long>(kNumOfMoveConst));
        // The name table also documents the numbering, because the position of a name is its
        // value: entry 13, objectcenter, is kMoveObjectCenter.
        writer.addConstant(out, "tChar", "kMoveNames", kNumOfMoveConst, kMoveNames);
        writer.addConstant(out, "tSInt", "kMoveDefault", static_cast<long>(kMoveDefault));
        writer.addConstant(out, "tReal", "kRotationDefault", kRotationDefault);
        writer.addConstant(out, "tBool", "kDoScaleDefault", kDoScaleDefault);
        writer.addConstant(out, "tBool", "kDoFadeDefault", kDoFadeDefault);
        writer.addConstant(out, "tUInt", "kNumOfEasingConst",
                           static_cast<unsigned long>(kNumOfEasingConst));
        writer.addConstant(out, "tChar", "kEasingNames", kNumOfEasingConst, kEasingNames);
        writer.addConstant(out, "tSInt", "kEasingDefault", static_cast<long>(kEasingDefault));
        writer.addConstant(out, "tReal", "kDurationDefault", kDurationDefault);
        writer.addConstant(out, "tUInt", "kNumOfBeginElementsMax",
                           static_cast<unsigned long>(kNumOfBeginElementsMax));
        writer.addConstant(out, "tUInt", "kNumOfBeginCharsMax",
                           static_cast<unsigned long>(kNumOfBeginCharsMax));
        writer.addConstant(out, "tUInt", "kNumOfDelayElementsMax",
                           static_cast<unsigned long>(kNumOfDelayElementsMax));
        writer.addEmptyLine(out, 1);
    }
    // Computed outside the variables branch because the base part below needs the path even when
    // variables are not written.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        // The move is an object with a dump of its own, so its text is streamed in with one level
        // less and one indent more.
        out << mMove.serialize(target, what, levels - 1, indent + 1, childPath);
        writer.addVariable(out, "zkOrientation", "mRotation", mRotation);
        writer.addVariable(out, "tBool", "mDoScale", mDoScale);
        writer.addVariable(out, "tBool", "mDoFade", mDoFade);
        writer.addVariable(out, "tSInt", "mEasing", static_cast<long>(mEasing));
        writer.addVariable(out, "zkClockValue", "mDuration", mDuration);
        writer.addVariable(out, "std::vector<zkString_v3>", "mBegin", mBegin);
        writer.addVariable(out, "std::vector<zkClockValue>", "mDelays", mDelays);
    }
    // The class qualifier is essential: an unqualified call would name this same method again. The
    // base part is requested whatever the two branches above did, and must precede the closing of
    // the class.
    out << zkAnimation_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
