/*
 * Builds one end shape of a line from an XML node and writes it back out as text. The constructor
 * fills each field with a default, then setUp lays the node's attributes over them, so a missing
 * attribute leaves its default in place. Lengths are kept as read and turned into numbers by the
 * header's getters, against the size last given to setRefSize. That call therefore belongs before
 * a getter is asked for a length that depends on the reference.
 */
#include "zkLineCap.h"

#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// mRefSize is not in the list, so it starts default-constructed and stays so until setRefSize
// runs.
zkLineCap::zkLineCap(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node), mPath(zkPath2D::kFillRuleNonZero),
      mRefX(kRefXLengthDefault, kRefXTypeDefault), mRefY(kRefYLengthDefault, kRefYTypeDefault),
      mIndent(kIndentLengthDefault, kIndentTypeDefault), mOrientation(kOrientationDefault),
      mUnits(kUnitsDefault)
{
    setUp(node);
}

zkLineCap::~zkLineCap() = default;

// The caller owns the returned cap. The memberwise copy takes mRefSize along, so the clone
// resolves its lengths as the source does without a new setRefSize.
zkLineCap* zkLineCap::clone() const
{
    return new zkLineCap(*this);
}

// Resets nothing first: a second call with another node changes the fields that node has
// attributes for and keeps the rest. If an attribute ID comes up twice, the later one wins.
void zkLineCap::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstPathData:
            mPath = attributes.getPath2D(i);
            break;
        case C::kAttrConstRefX:
            mRefX = attributes.getLength(i);
            break;
        case C::kAttrConstRefY:
            mRefY = attributes.getLength(i);
            break;
        case C::kAttrConstIndent:
            mIndent = attributes.getLength(i);
            break;
        case C::kAttrConstOrientation:
            mOrientation = attributes.getOrientation(i);
            break;
        case C::kAttrConstUnits:
            mUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
}

// Replaces the reference as a whole and leaves the stored lengths alone. Since the getters compute
// on each call, it can be called again whenever the size changes.
void zkLineCap::setRefSize(zkSize2D const& size)
{
    mRefSize = zkReferenceSize2D(size);
}

zkString_v3 zkLineCap::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    // The count of levels bounds the depth of the output: with levels 1 this cap is written and
    // its reference size is handed 0.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        struct Group {
            char const* min;
            char const* max;
            char const* defaultName;
            char const* type;
            double minValue, maxValue, defaultValue;
            long typeValue;
        };
        // Each row becomes four constants in the order min, max, default, type, so the three rows
        // give twelve. The strings must match the constants beside them by hand; a new length
        // needs a row with both halves in the same order.
        Group const groups[] = {
            {"kRefXLengthMin", "kRefXLengthMax", "kRefXLengthDefault", "kRefXTypeDefault",
             kRefXLengthMin, kRefXLengthMax, kRefXLengthDefault, kRefXTypeDefault},
            {"kRefYLengthMin", "kRefYLengthMax", "kRefYLengthDefault", "kRefYTypeDefault",
             kRefYLengthMin, kRefYLengthMax, kRefYLengthDefault, kRefYTypeDefault},
            {"kIndentLengthMin", "kIndentLengthMax", "kIndentLengthDefault", "kIndentTypeDefault",
             kIndentLengthMin, kIndentLengthMax, kIndentLengthDefault, kIndentTypeDefault}};
        for (Group const& g : groups) {
            writer.addConstant(out, "tReal", g.min, g.minValue);
            writer.addConstant(out, "tReal", g.max, g.maxValue);
            writer.addConstant(out, "tReal", g.defaultName, g.defaultValue);
            writer.addConstant(out, "tSInt", g.type, g.typeValue);
        }
        // The default here is an integer code of zkOrientation, hence tSInt, while the marker and
        // text pens write theirs as a real angle.
        writer.addConstant(out, "tSInt", "kOrientationDefault", kOrientationDefault);
        writer.addConstant(out, "tSInt", "kUnitsUserSpace", static_cast<long>(kUnitsUserSpace));
        writer.addConstant(out, "tSInt", "kUnitsStrokeThickness",
                           static_cast<long>(kUnitsStrokeThickness));
        writer.addConstant(out, "tUInt", "kNumOfUnitsConst",
                           static_cast<unsigned long>(kNumOfUnitsConst));
        // The element count goes along because the names are an array; it has to stay equal to the
        // number of unit constants.
        writer.addConstant(out, "tChar", "kUnitsNames", kNumOfUnitsConst, kUnitsNames);
        writer.addConstant(out, "tSInt", "kUnitsDefault", static_cast<long>(kUnitsDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
        // The three lengths go out as stored, with their unit, not as the resolved numbers that
        // getRefX, getRefY and getIndent return.
        writer.addVariable(out, "zkLength", "mRefX", mRefX);
        writer.addVariable(out, "zkLength", "mRefY", mRefY);
        writer.addVariable(out, "zkLength", "mIndent", mIndent);
        writer.addVariable(out, "zkOrientation", "mOrientation", mOrientation);
        writer.addVariable(out, "tSInt", "mUnits", static_cast<long>(mUnits));
    }
    // Stands outside both conditions, so the reference size is asked to write itself even when
    // constants and variables are both switched off.
    out << mRefSize.serialize(target, what, levels - 1, indent + 1,
                              writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
