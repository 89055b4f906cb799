/*
 * Checks how a symbol, an element that refers to another by text, resolves its position and size,
 * keeps its reference and survives copying. Lengths are tested under a group of known reference
 * size, since a percentage means nothing without one; the other tests either reuse that group or
 * do without a parent. Bounds are compared with the position and size getters, which must agree
 * with them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkObjGroup.h"
#include "zkObjSymbol.h"
#include "zkSerialize.h"

#include "../objects/zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;
using zkObjectTest::outputOf;

namespace {

// A parent whose reference size is 200 by 100, which its children take at construction.
struct SizedDrawing : Drawing {
    // The group goes in front of the symbols and so is element 0. Its size is set here, before a
    // symbol can be built, because a later change would not be what the symbols took at
    // construction.
    explicit SizedDrawing(std::string const& symbols) : Drawing("<group/>" + symbols)
    {
        parent = build<zkObjGroup>(0);
        parent->setRefSize(zkSize2D(200, 100));
    }
    std::unique_ptr<zkObjSymbol> symbol(unsigned long index)
    {
        // The index counts symbols from 0, and the added 1 skips the group.
        return build<zkObjSymbol>(index + 1, parent.get());
    }
    std::unique_ptr<zkObjGroup> parent;
};

} // namespace

// Percentages follow the reference size along their own axis; other units keep their value.
TEST(zkObjSymbol, PositionAndSizeResolveAgainstTheReferenceSize)
{
    struct Case {
        char const* element;
        zkRect2D bounds;
    };
    // With 200 by 100 as reference, x='10%' gives 20 but y='10%' gives 10. An absent width or
    // height takes the full reference length, while an explicit 0 stays 0. An inch counts 72
    // units, so 2in is 144 and 1cm is 72 / 2.54, about 28.35.
    std::vector<Case> const cases{
        {"<symbol/>", zkRect2D(0, 0, 200, 100)},
        {"<symbol width='30' height='2in'/>", zkRect2D(0, 0, 30, 144)},
        {"<symbol x='10%' y='10%' width='50%' height='25%'/>", zkRect2D(20, 10, 100, 25)},
        {"<symbol x='5' y='1cm' width='0' height='0'/>", zkRect2D(5, 28.346456692913385, 0, 0)},
    };
    std::string content;
    for (Case const& c : cases)
        content += c.element;
    SizedDrawing drawing(content);
    for (unsigned long i = 0; i < cases.size(); ++i) {
        auto const symbol = drawing.symbol(i);
        zkRect2D const& expected = cases[i].bounds;
        EXPECT_DOUBLE_EQ(symbol->getX(), expected.getLeft()) << cases[i].element;
        EXPECT_DOUBLE_EQ(symbol->getY(), expected.getTop()) << cases[i].element;
        EXPECT_DOUBLE_EQ(symbol->getWidth(), expected.getWidth()) << cases[i].element;
        EXPECT_DOUBLE_EQ(symbol->getHeight(), expected.getHeight()) << cases[i].element;
        zkRect2D const& bounds = symbol->getBounds();
        EXPECT_DOUBLE_EQ(bounds.getLeft(), symbol->getX()) << cases[i].element;
        EXPECT_DOUBLE_EQ(bounds.getTop(), symbol->getY()) << cases[i].element;
        EXPECT_DOUBLE_EQ(bounds.getWidth(), symbol->getWidth()) << cases[i].element;
        EXPECT_DOUBLE_EQ(bounds.getHeight(), symbol->getHeight()) << cases[i].element;
    }
}

// Without a parent the reference size is 1 by 1.
TEST(zkObjSymbol, TheReferenceTextIsKeptAsWrittenAndNothingIsDrawn)
{
    Drawing drawing("<symbol id='u' href='#star' x='3'/><symbol href='file:///etc/passwd'/>");
    auto const symbol = drawing.build<zkObjSymbol>(0);
    EXPECT_EQ(symbol->getClassID(), 1201);
    EXPECT_EQ(symbol->getHRef().getStringSTL(), "#star");
    // Width and height are absent and fill the 1 by 1 reference, while x='3' is absolute and stays
    // 3.
    EXPECT_EQ(symbol->getBounds(), zkRect2D(3, 0, 1, 1));
    EXPECT_TRUE(outputOf(*symbol).empty());
    // A reference is text and nothing more: nothing is opened or read.
    EXPECT_EQ(drawing.build<zkObjSymbol>(1)->getHRef().getStringSTL(), "file:///etc/passwd");
}

TEST(zkObjSymbol, CopiesKeepReferencePositionAndSize)
{
    SizedDrawing drawing("<symbol id='u' href='#a' x='1' y='2' width='50%' height='7'/>"
                         "<symbol/>");
    auto source = drawing.symbol(0);
    std::unique_ptr<zkObjSymbol> const cloned(source->clone());
    auto const assigned = drawing.symbol(1);
    *assigned = *source;
    // The copies are read only after the source is gone, so they can't lean on its strings or
    // lengths.
    source.reset();
    for (zkObjSymbol const* copy : {cloned.get(), assigned.get()}) {
        EXPECT_EQ(copy->getHRef().getStringSTL(), "#a");
        EXPECT_EQ(copy->getID().getStringSTL(), "u");
        // The width is 50% of 200, so 100; the other three values are absolute.
        EXPECT_EQ(copy->getBounds(), zkRect2D(1, 2, 100, 7));
    }
    zkObjSymbol& self = *assigned;
    self = *assigned;
    EXPECT_EQ(self.getHRef().getStringSTL(), "#a");
}

TEST(zkObjSymbol, TheDumpListsConstantsAndMembers)
{
    Drawing drawing("<symbol href='#a'/>");
    auto const symbol = drawing.build<zkObjSymbol>(0);
    EXPECT_TRUE(symbol->serialize(zkSerialize::kTargetDebug,
                                  zkSerialize::kAddVariablesAndConstants, 0, 0, "")
                    .isEmpty());
    std::string const dump = symbol
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The list mixes constants, member names, the reference's value and the base part's file name,
    // so a dump that left out one of these groups would fail.
    for (char const* item : {"kXLengthDefault", "kHeightTypeDefault", "mHRef", "#a", "mHeight",
                             "zkObjGeo_ABC.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
