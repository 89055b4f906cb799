/*
 * Checks a symbol built from a list of other drawables. addObject stores copies of the kinds it
 * knows, and drawing, hollowness and geometry then work through that list, while centre,
 * visibility and error state belong to the symbol itself. The fixture provides a filled square and
 * an arrow as the usual contents, and drawn() reduces a drawing to call names in order. Assigning
 * a statement or setting from null empties the list again.
 */
#include "zkUserDefinedSymbol.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLabel_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkQuad2D.h"
#include "zkSymbolStyle.h"
#include "zkSymbolTestSupport.h"
#include "zkTextureSymbol.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using symboltest::Bounds;
using symboltest::boundsOf;

class zkUserDefinedSymbol_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        mQuad.setRect(0, 0, 10, 10);
        zkBasicPaint const blue(short(0), short(0), short(255));
        mQuad.setFillPaint(&blue);
        // The hollow test relies on a filled square. If this fails, SetUp returns early and the
        // test body does not run.
        ASSERT_TRUE(mQuad.hasFill());
        mArrow.setCenter(5, 5);
    }

    // Draws on a fresh device, so repeated calls within one test do not add up, and marks shadow
    // passes with the prefix "shadow ".
    std::vector<std::string> drawn(zkUserDefinedSymbol& symbol)
    {
        zkRecordingDevice_OLD device;
        symbol.draw(&device);
        std::vector<std::string> names;
        for (auto const& call : device.calls)
            names.push_back((call.isShadow ? "shadow " : "") + call.name);
        return names;
    }

    zkUserSettings mSettings;
    zkQuad2D mQuad{&mSettings};
    zkArrowSymbol mArrow{&mSettings};
    zkUserDefinedSymbol mSymbol{&mSettings};
};

TEST_F(zkUserDefinedSymbol_Test, AnEmptySymbolIsNotHollowAndDrawsNothing)
{
    // Having no objects means no object without fill, so the empty symbol is not hollow although
    // it has nothing to show either.
    EXPECT_EQ(mSymbol.getID(), zkGObject_OLD::kUserDefinedSymbol);
    EXPECT_FALSE(mSymbol.isHollow());
    EXPECT_FALSE(mSymbol.hasSymbol());
    EXPECT_FLOAT_EQ(mSymbol.getMaxSize(), 0.0f);
    EXPECT_TRUE(drawn(mSymbol).empty());
}

// Each kind of the table is copied through its own class; other drawables are skipped
// without failing.
TEST_F(zkUserDefinedSymbol_Test, AddsCopiesOfTheKindsItKnows)
{
    zkLine2D_OLD const line(&mSettings);
    zkBasicSymbol const basic(&mSettings);
    zkTextureSymbol const texture(&mSettings);
    zkLabel_OLD const label(&mSettings);
    // True means that nothing failed, not that something was added: null and the label both return
    // true and leave the count at 0.
    EXPECT_TRUE(mSymbol.addObject(nullptr));
    EXPECT_TRUE(mSymbol.addObject(&label));
    EXPECT_EQ(mSymbol.getNumOfObjects(), 0);
    // The pointers are held as the common base, so addObject has to find the real kind from the
    // object's ID.
    for (const zkGObject_OLD* object : std::vector<const zkGObject_OLD*>{
             &mQuad, &mArrow, &line, &basic, &texture})
        EXPECT_TRUE(mSymbol.addObject(object));
    // Same order as the objects above, since the list keeps the order of adding.
    std::vector<short> const ids = {short(zkGObject_OLD::kQuad2D),
                                    short(zkGObject_OLD::kArrowSymbol),
                                    short(zkGObject_OLD::kLine2D),
                                    short(zkGObject_OLD::kBasicSymbol),
                                    short(zkGObject_OLD::kTextureSymbol)};
    ASSERT_EQ(mSymbol.getNumOfObjects(), long(ids.size()));
    for (long i = 0; i < mSymbol.getNumOfObjects(); ++i)
        EXPECT_EQ(mSymbol.getNthObject(i)->getID(), ids[size_t(i)]) << i;
    // The list holds a copy, not the caller's square.
    EXPECT_NE(mSymbol.getNthObject(0), &mQuad);
    // An index past the five objects gives null.
    EXPECT_EQ(mSymbol.getNthObject(9), nullptr);
}

TEST_F(zkUserDefinedSymbol_Test, HollowWhenSomeObjectHasNoFill)
{
    mSymbol.addObject(&mQuad);
    EXPECT_FALSE(mSymbol.isHollow());
    zkLine2D_OLD const line(&mSettings);
    // Makes sure that it is the missing fill of the line that turns the answer round below.
    ASSERT_FALSE(line.hasFill());
    mSymbol.addObject(&line);
    EXPECT_TRUE(mSymbol.isHollow());
}

// Geometry moves the objects; the symbol keeps its own centre and bounds.
TEST_F(zkUserDefinedSymbol_Test, GeometryMovesTheObjectsOnly)
{
    struct Case {
        const char* name;
        std::function<void(zkUserDefinedSymbol&)> change;
        Bounds quad;
        float arrowX, arrowY;
    };
    // Quad bounds run left, top, right, bottom. The horizontal flip about x = 20 sends 0..10 to 40
    // - 10 = 30 and 40 - 0 = 40, and the arrow's 5 to 35; y is untouched. The transform takes the
    // arrow from (5, 5) to (4, 3).
    Case const cases[] = {
        {"translate", [](zkUserDefinedSymbol& s) { s.translate(3.0f, 4.0f); }, {3, 4, 13, 14}, 8, 9},
        {"translate along x", [](zkUserDefinedSymbol& s) { s.translate(2.0f, true); },
         {2, 0, 12, 10}, 7, 5},
        {"flip about a point",
         [](zkUserDefinedSymbol& s) { s.flip(zkTransform2D_OLD::kFlipHorizontal, 20, 0); },
         {30, 0, 40, 10}, 35, 5},
        {"transform", [](zkUserDefinedSymbol& s) {
             zkTransform2D_OLD t;
             t.setToTranslation(-1, -2);
             s.transform(&t);
         }, {-1, -2, 9, 8}, 4, 3},
    };
    for (Case const& c : cases) {
        // A new symbol copies the fixture's objects, so each case starts from the square at 0..10
        // and the arrow at (5, 5).
        zkUserDefinedSymbol symbol(&mSettings);
        // Far from the objects and set before the change, so any shift of the symbol's own centre
        // would be noticed.
        symbol.setCenter(50, 60);
        symbol.addObject(&mQuad);
        symbol.addObject(&mArrow);
        c.change(symbol);
        Bounds const quad = boundsOf(*symbol.getNthObject(0));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(quad[size_t(i)], c.quad[size_t(i)], 1e-4) << c.name << " " << i;
        // The cast holds because the arrow was added second.
        auto* arrow = static_cast<zkArrowSymbol*>(symbol.getNthObject(1));
        EXPECT_NEAR(arrow->getXCenter(), c.arrowX, 1e-4) << c.name;
        EXPECT_NEAR(arrow->getYCenter(), c.arrowY, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(symbol.getXCenter(), 50.0f) << c.name;
        EXPECT_FLOAT_EQ(symbol.getYCenter(), 60.0f) << c.name;
    }
}

// The symbol's own shadow is not asked: each object draws its own shadow pass.
TEST_F(zkUserDefinedSymbol_Test, ObjectsDrawTheirOwnPasses)
{
    symboltest::giveShadow(mQuad);
    mSymbol.addObject(&mQuad);
    mSymbol.addObject(&mArrow);
    // The square gives its shadow and plain pass before the arrow starts: passes are grouped by
    // object, not all shadows first. The arrow has no shadow and adds one call.
    EXPECT_EQ(drawn(mSymbol), (std::vector<std::string>{"shadow fillPolygon2D", "fillPolygon2D",
                                                         "fillPolygon2D"}));
    // The symbol's own visibility does count: hiding it silences objects that are themselves
    // visible.
    mSymbol.setIsVisible(false);
    EXPECT_TRUE(drawn(mSymbol).empty());
}

TEST_F(zkUserDefinedSymbol_Test, DrawingStopsAfterAnObjectInError)
{
    mSymbol.addObject(&mQuad);
    mSymbol.addObject(&mArrow);
    mSymbol.getNthObject(0)->setError(zkError::kOutOfMemory);
    // Without the error the two objects would give two calls; here the list ends after one.
    EXPECT_EQ(drawn(mSymbol), (std::vector<std::string>{"fillPolygon2D"}));
    // The object's error stays with the object and does not spread to the symbol.
    EXPECT_FALSE(mSymbol.isError());
}

TEST_F(zkUserDefinedSymbol_Test, CopiesOwnTheirObjects)
{
    mSymbol.addObject(&mQuad);
    mSymbol.addObject(&mArrow);
    mSymbol.setCenter(7, 8);
    zkUserDefinedSymbol const copy(mSymbol);
    ASSERT_EQ(copy.getNumOfObjects(), 2);
    // Different pointers at the same index: changing an object of the copy leaves the original
    // alone.
    EXPECT_NE(copy.getNthObject(0), mSymbol.getNthObject(0));
    EXPECT_EQ(copy.getNthObject(1)->getID(), zkGObject_OLD::kArrowSymbol);
    EXPECT_FLOAT_EQ(copy.getXCenter(), 7.0f);

    std::unique_ptr<zkSymbol> const clone = mSymbol.clone();
    EXPECT_EQ(static_cast<zkUserDefinedSymbol*>(clone.get())->getNumOfObjects(), 2);

    // Self-assignment must not empty the list before copying from it.
    mSymbol.set(&mSymbol);
    EXPECT_EQ(mSymbol.getNumOfObjects(), 2);
}

TEST_F(zkUserDefinedSymbol_Test, AStatementOrDefaultsEmptyTheList)
{
    mSymbol.addObject(&mQuad);
    zkAssign statement(&mSettings, zkFunction::kSymbolStyle);
    mSymbol.assign(&statement);
    EXPECT_EQ(mSymbol.getNumOfObjects(), 0);
    // Filled again, so that the second check tests the null source and not the list already
    // emptied by the statement.
    mSymbol.addObject(&mQuad);
    mSymbol.set(static_cast<const zkUserDefinedSymbol*>(nullptr));
    EXPECT_EQ(mSymbol.getNumOfObjects(), 0);
}

} // namespace
