#include "zkLineMarkerData.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkLineMarkerData::zkLineMarkerData(zkXMLNode const& node)
    : mDiameter(kDiameterLengthDefault, kDiameterTypeDefault), mOrientation(kOrientationDefault),
      mUnits(kUnitsDefault)
{
    setUp(node);
}

zkLineMarkerData::zkLineMarkerData(zkLineMarkerData const& other) = default;

zkLineMarkerData& zkLineMarkerData::operator=(zkLineMarkerData const& other) = default;

zkLineMarkerData::~zkLineMarkerData() = default;

void zkLineMarkerData::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstSize:
            mDiameter = attributes.getLength(i);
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

zkString_v3 zkLineMarkerData::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kDiameterLengthMin", kDiameterLengthMin);
        writer.addConstant(out, "tReal", "kDiameterLengthMax", kDiameterLengthMax);
        writer.addConstant(out, "tReal", "kDiameterLengthDefault", kDiameterLengthDefault);
        writer.addConstant(out, "tSInt", "kDiameterTypeDefault", kDiameterTypeDefault);
        writer.addConstant(out, "tReal", "kOrientationDefault", kOrientationDefault);
        writer.addConstant(out, "tSInt", "kUnitsUserSpace", static_cast<long>(kUnitsUserSpace));
        writer.addConstant(out, "tSInt", "kUnitsStrokeThickness",
                           static_cast<long>(kUnitsStrokeThickness));
        writer.addConstant(out, "tUInt", "kNumOfUnitsConst",
                           static_cast<unsigned long>(kNumOfUnitsConst));
        writer.addConstant(out, "tChar", "kUnitsNames", kNumOfUnitsConst, kUnitsNames);
        writer.addConstant(out, "tSInt", "kUnitsDefault", static_cast<long>(kUnitsDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        out << mDiameter.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mOrientation.serialize(target, what, levels - 1, indent + 1, childPath);
        writer.addVariable(out, "tSInt", "mUnits", static_cast<long>(mUnits));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
