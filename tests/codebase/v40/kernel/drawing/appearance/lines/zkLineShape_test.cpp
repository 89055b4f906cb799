/*
 * Checks the four line shapes (jump, step, poly and smooth), built from elements inside a settings
 * block. Through the common base the first test reads class id, reference id and id, and clones
 * each shape. The smooth shape gets two further tests, for its factor and for copying: a copy must
 * survive its source, and an assigned shape stays with its own counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../zkMarkupTestSupport.h"
#include "zkLineShapeJump.h"
#include "zkLineShapePoly.h"
#include "zkLineShapeSmooth.h"
#include "zkLineShapeStep.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

zkXMLTree settingsWith(std::string const& shapes)
{
    return treeOf("<settings>" + shapes + "</settings>");
}

} // namespace

TEST(zkLineShape, KindsAndClones)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = settingsWith("<line_shape_jump/><line_shape_step id=\"s\"/>"
                                        "<line_shape_poly/><line_shape_smooth/>");
    // A braced list is evaluated left to right, so the shared counter hands out reference ids 1 to
    // 4 in this order. The order also matches the class ids 1 to 4, which lets the loop compare
    // both with i + 1.
    std::unique_ptr<zkLineShape_ABC> const shapes[] = {
        std::make_unique<zkLineShapeJump>(settings, counter,
                                          elementFrom(tree, "settings/line_shape_jump")),
        std::make_unique<zkLineShapeStep>(settings, counter,
                                          elementFrom(tree, "settings/line_shape_step")),
        std::make_unique<zkLineShapePoly>(settings, counter,
                                          elementFrom(tree, "settings/line_shape_poly")),
        std::make_unique<zkLineShapeSmooth>(settings, counter,
                                            elementFrom(tree, "settings/line_shape_smooth"))};
    // The step's own id replaces the default one, but the step still uses up reference id 2. The
    // others end in 1 because default ids count per element name.
    char const* const ids[] = {"_line_shape_jump-1", "s", "_line_shape_poly-1",
                               "_line_shape_smooth-1"};
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(shapes[i]->getClassID(), i + 1);
        std::unique_ptr<zkLineShape_ABC> const copy(shapes[i]->clone());
        EXPECT_EQ(copy->getClassID(), i + 1);
        // A clone repeats the reference id of its source; a fresh one from the counter would be 5
        // or more.
        EXPECT_EQ(copy->getRefID(), i + 1);
        EXPECT_EQ(copy->getID().getStringSTL(), ids[i]);
    }
}

TEST(zkLineShape, SmoothingFactor)
{
    struct Case {
        char const* attributes;
        double factor;
    };
    // Without the attribute the factor is 1.0. The values 0.5 and 2 are exact in binary, so an
    // exact comparison works.
    Case const cases[] = {{"", 1.0}, {" factor=\"0.5\"", 0.5}, {" factor=\"2\"", 2.0}};
    for (Case const& c : cases) {
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree =
            settingsWith(std::string("<line_shape_smooth") + c.attributes + "/>");
        zkLineShapeSmooth const smooth(settings, counter,
                                       elementFrom(tree, "settings/line_shape_smooth"));
        EXPECT_EQ(smooth.getFactor(), c.factor) << c.attributes;
    }
}

TEST(zkLineShape, CopiesKeepTheFactorAndAssignmentTheTargetsCounter)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = settingsWith("<line_shape_smooth id=\"m\" factor=\"0.5\"/>");
    zkXMLNode const& node = elementFrom(tree, "settings/line_shape_smooth");
    auto source = std::make_unique<zkLineShapeSmooth>(settings, counter, node);
    std::unique_ptr<zkLineShape_ABC> const cloned(source->clone());
    // Built from the same node but on its own counter, so the counter is what tells it apart from
    // the source.
    zkLineShapeSmooth assigned(settings, otherCounter, node);
    assigned = *source;
    source.reset();
    auto const* copy = dynamic_cast<zkLineShapeSmooth const*>(cloned.get());
    // ASSERT rather than EXPECT, because the loop dereferences copy.
    ASSERT_NE(copy, nullptr);
    for (zkLineShapeSmooth const* smooth :
         {copy, static_cast<zkLineShapeSmooth const*>(&assigned)}) {
        EXPECT_EQ(smooth->getFactor(), 0.5);
        EXPECT_EQ(smooth->getRefID(), 1);
        EXPECT_EQ(smooth->getID().getStringSTL(), "m");
    }
    // Assignment copies values, not the binding to the counter.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    EXPECT_EQ(&assigned.getSettings(), &settings);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    for (char const* name : {"kFactorMax", "mFactor", "kSmooth", "mID"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
    // No levels, no text.
    EXPECT_TRUE(assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                   0, 0, "").isEmpty());
}
