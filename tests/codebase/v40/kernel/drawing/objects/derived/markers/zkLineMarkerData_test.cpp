/*
 * Checks the settings that a "line_markers" element gives to the markers of a polyline: diameter,
 * orientation and units. The helper dataOf wraps an attribute string in a small drawing and reads
 * the element from it, so each test states just the attributes it is about. The tests cover
 * parsing, copying and the debug dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkLineMarkerData.h"
#include "zkMath.h"
#include "zkSerialize.h"

#include "../../../zkMarkupTestSupport.h"

using namespace zkGRAPH;

namespace {

// The "line_markers" element of a polyline, read as the kernel reads it.
zkLineMarkerData dataOf(std::string const& attributes)
{
    // The attributes are joined straight to the tag name, so a non-empty string has to begin with
    // a blank. The tree is a local that lives until the result is constructed.
    zkXMLTree const tree = zkMarkupTest::treeOf("<drawing><polyline points='0 0 10 0'><line_markers" +
                                                attributes + "/></polyline></drawing>");
    return zkLineMarkerData(zkMarkupTest::elementFrom(tree, "drawing/polyline/line_markers"));
}

} // namespace

TEST(zkLineMarkerData, ReadsSizeOrientationAndUnits)
{
    struct Case {
        char const* attributes;
        double points; // the diameter against a reference length of 200
        long unit;
        bool automatic;
        double angle;
        long units;
    };
    // A percentage needs the reference length: 5% of 200 is 10. Millimetres become points at 72 to
    // 25.4 mm, so 2mm is about 5.67. The keyword "AUTO" is accepted in capitals, and an empty
    // orientation reads like an absent one.
    Case const cases[] = {
        {"", 0.0, zkLength::kUnitNumber, false, 0.0, zkLineMarkerData::kUnitsStrokeThickness},
        {" size='6' orientation='AUTO' units='userspace'", 6.0, zkLength::kUnitNumber, true, 0.0,
         zkLineMarkerData::kUnitsUserSpace},
        {" size='5%' orientation='90'", 10.0, zkLength::kUnitPercent, false, zkMath::kPi050,
         zkLineMarkerData::kUnitsStrokeThickness},
        {" size='2mm' orientation='' units='strokethickness'", 2.0 * 72.0 / 25.4, zkLength::kUnitMillimeter,
         false, 0.0, zkLineMarkerData::kUnitsStrokeThickness},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkLineMarkerData const data = dataOf(c.attributes);
        EXPECT_NEAR(data.getDiameter().getLength(200.0), c.points, 1e-12);
        EXPECT_EQ(data.getDiameter().getUnitID(), c.unit);
        EXPECT_EQ(data.getOrientation().getIsAutomatic(), c.automatic);
        EXPECT_NEAR(data.getOrientation().getAngle(), c.angle, 1e-12);
        EXPECT_EQ(data.getUnits(), c.units);
    }
}

TEST(zkLineMarkerData, CopiesAndAssignmentsTakeAllThree)
{
    zkLineMarkerData const source = dataOf(" size='4' orientation='auto' units='userspace'");
    zkLineMarkerData copy(source);
    // The target starts from the defaults, which differ from the source in all three values, so a
    // member left out of the assignment shows up below.
    zkLineMarkerData assigned = dataOf("");
    assigned = source;
    for (zkLineMarkerData const* data : {&copy, &assigned}) {
        EXPECT_EQ(data->getDiameter().getLength(), 4.0);
        EXPECT_TRUE(data->getOrientation().getIsAutomatic());
        EXPECT_EQ(data->getUnits(), zkLineMarkerData::kUnitsUserSpace);
    }
    // The reference puts the same object on both sides: self-assignment must leave the diameter
    // intact.
    zkLineMarkerData& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.getDiameter().getLength(), 4.0);
}

TEST(zkLineMarkerData, DumpNamesItsConstantsAndParts)
{
    std::string const dump = dataOf(" units='userspace'")
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kDiameterLengthMax", "kDiameterTypeDefault", "strokethickness",
                             "kUnitsDefault", "zkLength", "zkOrientation", "mUnits"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    // Here the third argument is 0 instead of -1 and just the variables are asked for, and the
    // dump has to be empty.
    EXPECT_TRUE(dataOf("").serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                     0, 0, "")
                    .isEmpty());
}
