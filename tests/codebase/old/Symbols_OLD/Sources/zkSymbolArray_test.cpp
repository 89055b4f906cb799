/*
 * Fills a symbol array with copied or taken symbols and checks what it reports, copies and draws.
 * The array works through its entries by the common symbol interface, which a symbol kind defined
 * here puts to the test. Several tests ask for the bounds before changing the array, so that a
 * union kept from the earlier call would show up as stale. Symbols made by the fixture have size 2
 * unless told otherwise and so reach 1 to each side of their centre.
 */
#include "zkSymbolArray.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkArrowSymbol.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkObjectSpecs.h"
#include "zkSymbolTestSupport.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using symboltest::Bounds;
using symboltest::boundsOf;
constexpr float kMax = zkLimits::kMaxFloatValue;

class zkSymbolArray_Test : public ::testing::Test {
protected:
    zkBasicSymbol symbolAt(float x, float y, float size = 2)
    {
        zkBasicSymbol symbol(&mSettings);
        symbol.setCenter(x, y);
        symbol.setSize(size);
        return symbol;
    }

    // The settings are declared before the array because members are constructed in this order and
    // destroyed in reverse: the array is given their address and must not outlive them.
    zkUserSettings mSettings;
    zkSymbolArray mArray{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkSymbolArray_Test, EmptyEntriesCountButAreIgnored)
{
    // With nothing in the list the bounds are inverted, left and top at the maximum and right and
    // bottom at the minimum. They add nothing to a union, so the first real symbol alone decides
    // the result.
    EXPECT_EQ(boundsOf(mArray), (Bounds{kMax, kMax, -kMax, -kMax}));
    // Adding null succeeds and takes up an index, so the real symbol below becomes number 1.
    // Callers must therefore check an entry before using it.
    EXPECT_TRUE(mArray.addSymbol(nullptr));
    zkBasicSymbol const symbol = symbolAt(10, 10);
    mArray.addSymbol(&symbol);
    EXPECT_EQ(mArray.getNumOfSymbols(), 2);
    EXPECT_EQ(mArray.getNthSymbol(0), nullptr);
    EXPECT_FALSE(mArray.hasNthSymbol(0));
    EXPECT_TRUE(mArray.hasNthSymbol(1));
    // An index past the end or below zero gives null, the same answer as an empty entry;
    // getNumOfSymbols tells the two apart.
    EXPECT_EQ(mArray.getNthSymbol(2), nullptr);
    EXPECT_EQ(mArray.getNthSymbol(-1), nullptr);
    EXPECT_EQ(boundsOf(mArray), (Bounds{9, 9, 11, 11}));
    mArray.draw(&mDevice);
    EXPECT_EQ(mDevice.names(), (std::vector<std::string>{"drawSymbol"}));
    zkObjectSpecs specs(10, 10);
    EXPECT_TRUE(mArray.getSpecs(&specs));
}

TEST_F(zkSymbolArray_Test, ATakenSymbolIsKeptItselfAndCountsInTheBounds)
{
    zkBasicSymbol const first = symbolAt(0, 0);
    mArray.addSymbol(&first);
    auto taken = std::make_unique<zkBasicSymbol>(symbolAt(10, 10));
    // The address is noted now because the unique_ptr is null after the move. Comparing it later
    // proves that the array holds the object itself and no copy.
    zkSymbol const* const kept = taken.get();
    // Asked for before the second symbol arrives, so that takeSymbol has to bring already computed
    // bounds up to date: the right edge goes from 1 to 10 + 1 = 11.
    EXPECT_EQ(boundsOf(mArray), (Bounds{-1, -1, 1, 1}));
    EXPECT_TRUE(mArray.takeSymbol(std::move(taken)));
    EXPECT_EQ(mArray.getNumOfSymbols(), 2);
    EXPECT_EQ(mArray.getNthSymbol(1), kept);
    EXPECT_EQ(boundsOf(mArray), (Bounds{-1, -1, 11, 11}));
}

TEST_F(zkSymbolArray_Test, EveryKindIsCopiedByItsOwnKind)
{
    zkBasicSymbol const basic = symbolAt(0, 0);
    zkArrowSymbol arrow(&mSettings);
    arrow.setHeadLength(5);
    mArray.addSymbol(&basic);
    mArray.addSymbol(&arrow);
    zkSymbolArray const copy(mArray);
    ASSERT_EQ(copy.getNumOfSymbols(), 2);
    EXPECT_EQ(copy.getNthSymbol(0)->getID(), zkGObject_OLD::kBasicSymbol);
    EXPECT_EQ(copy.getNthSymbol(1)->getID(), zkGObject_OLD::kArrowSymbol);
    // The arrow's own value has to survive, which copying only the common symbol part would lose.
    EXPECT_FLOAT_EQ(static_cast<zkArrowSymbol*>(copy.getNthSymbol(1))->getHeadLength(), 5.0f);
    // The copied array owns separate symbols, so changing one array leaves the other alone.
    EXPECT_NE(copy.getNthSymbol(0), mArray.getNthSymbol(0));
}

// A symbol kind the array knows nothing about beyond the symbol interface.
class zkUserSymbol : public zkSymbol {
public:
    explicit zkUserSymbol(const zkUserSettings* settings) : zkSymbol(settings) {}

    short getID() const override { return short(kUserDefinedSymbol); }
    bool getSpecs(zkObjectSpecs* specs) override { return getSymbolSpecs(specs); }
    void draw(zkDevice_OLD*) override {}
    void drawShadowOnly(zkDevice_OLD*) override {}
    void drawWithoutShadow(zkDevice_OLD*) override {}
    void assign(zkAssign*) override {}
    bool isHollow() const override { return false; }
    bool hasSymbol() const override { return true; }
    float getMaxSize() const override { return 0.0f; }
    // Builds a new object on the same settings and takes over the common symbol state, such as the
    // centre, with copySymbol. The array depends on this override, since it has no other way to
    // copy a kind it does not know.
    std::unique_ptr<zkSymbol> clone() const override
    {
        auto copy = std::make_unique<zkUserSymbol>(getUserSettings());
        copy->copySymbol(*this);
        return copy;
    }
};

// A user-defined symbol is copied like every other kind instead of becoming an empty entry.
TEST_F(zkSymbolArray_Test, UserDefinedSymbolsAreCopiedToo)
{
    zkUserSymbol user(&mSettings);
    user.setCenter(7, 8);
    EXPECT_TRUE(mArray.addSymbol(&user));
    zkSymbolArray const copy(mArray);
    // The cast gives both list elements the same pointer type; without it the type of the braced
    // list could not be deduced, because only the copy is const.
    for (const zkSymbolArray* array : {static_cast<const zkSymbolArray*>(&mArray), &copy}) {
        ASSERT_TRUE(array->hasNthSymbol(0));
        EXPECT_NE(array->getNthSymbol(0), &user);
        EXPECT_EQ(array->getNthSymbol(0)->getID(), zkGObject_OLD::kUserDefinedSymbol);
        EXPECT_FLOAT_EQ(array->getNthSymbol(0)->getXCenter(), 7.0f);
    }
    EXPECT_NE(copy.getNthSymbol(0), mArray.getNthSymbol(0));
}

// A symbol in error cannot be copied: the array records out of memory and adds nothing.
TEST_F(zkSymbolArray_Test, SymbolInErrorIsNotAdded)
{
    zkBasicSymbol broken = symbolAt(0, 0);
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    // The failure shows in the return value, in the unchanged count and in the array's own error
    // state. The recorded code is out of memory, not the value error set on the symbol.
    EXPECT_FALSE(mArray.addSymbol(&broken));
    EXPECT_EQ(mArray.getNumOfSymbols(), 0);
    ASSERT_TRUE(mArray.isError());
    EXPECT_EQ(mArray.getError()->getErrorCode(), zkError::kOutOfMemory);
}

TEST_F(zkSymbolArray_Test, AllShadowsBeforeAnySymbol)
{
    for (float x : {0.0f, 20.0f}) {
        zkBasicSymbol symbol = symbolAt(x, 0);
        symboltest::giveShadow(symbol);
        // The array stores a copy, so the local symbol may go out of scope at the end of each
        // round.
        mArray.addSymbol(&symbol);
    }
    EXPECT_TRUE(mArray.hasShadow());
    mArray.draw(&mDevice);
    // Drawing takes two passes over the list, so that no shadow falls on a neighbouring symbol.
    // The second call is the shadow of the symbol at x = 20, which shows that a pass keeps the
    // list order.
    EXPECT_EQ(mDevice.names(), (std::vector<std::string>{"drawSymbol*", "drawSymbol*",
                                                          "drawSymbol", "drawSymbol"}));
    EXPECT_FLOAT_EQ(mDevice.calls[1].x, 20.0f);
}

TEST_F(zkSymbolArray_Test, BoundsUnionHitOrderAndCacheSetters)
{
    zkBasicSymbol const a = symbolAt(5, 5, 10);
    zkBasicSymbol const b = symbolAt(6, 7, 10);
    mArray.addSymbol(&a);
    mArray.addSymbol(&b);
    // The first symbol spans 0 to 10 both ways, the second 1 to 11 across and 2 to 12 down, so the
    // union is 0, 0, 11, 12.
    EXPECT_EQ(boundsOf(mArray), (Bounds{0, 0, 11, 12}));
    zkObjectSpecs specs(6, 6);
    ASSERT_TRUE(mArray.getSpecs(&specs));
    // The point (6, 6) lies in both symbols, and the one added first is reported.
    EXPECT_EQ(specs.getObjectAppearance(), mArray.getNthSymbol(0)->getAppearance());

    // The arguments are left, top, width and height, so this gives 1, 2, 11, 12 in place of the
    // union. Setting the left edge then moves the frame and keeps its width: 5 to 5 + 10 = 15.
    mArray.setBounds(1, 2, 10, 10);
    mArray.setLeft(5);
    EXPECT_EQ(boundsOf(mArray), (Bounds{5, 2, 15, 12}));
    mArray.translate(1.0f, 1.0f);
    // Moving the array drops the frame set by hand and goes back to the symbols: their union 0, 0,
    // 11, 12 shifted by 1.
    EXPECT_EQ(boundsOf(mArray), (Bounds{1, 1, 12, 13}));
}

TEST_F(zkSymbolArray_Test, CutOutChangesNothingAndPointlessTransformsKeepSymbols)
{
    zkBasicSymbol hollow = symbolAt(3, 4);
    hollow.setType(zkBasicSymbol::kCircle);
    mArray.addSymbol(&hollow);
    EXPECT_TRUE(mArray.hasHollows());
    std::vector<short> verbs{2, 3};
    std::vector<float> x{0, 1}, y{0, 1};
    // Even with a hollow symbol in the list the call returns false and leaves the caller's path as
    // it was.
    EXPECT_FALSE(mArray.cutOut(verbs, x, y));
    EXPECT_EQ(x, (std::vector<float>{0, 1}));
    // Rotating and flipping leave the centres where they were, so callers cannot use them to
    // rearrange the symbols.
    mArray.rotate(1.0f);
    mArray.flip(1);
    EXPECT_FLOAT_EQ(mArray.getNthSymbol(0)->getXCenter(), 3.0f);
    EXPECT_FLOAT_EQ(mArray.getNthSymbol(0)->getYCenter(), 4.0f);
}

TEST_F(zkSymbolArray_Test, SetDefaultsAndNullSetEmptyTheList)
{
    zkBasicSymbol const a = symbolAt(0, 0);
    mArray.addSymbol(&a);
    // A null source is a valid argument and empties the list; the array stays usable and keeps its
    // ID.
    mArray.set(static_cast<const zkSymbolArray*>(nullptr));
    EXPECT_TRUE(mArray.isEmpty());
    EXPECT_EQ(mArray.getID(), zkGObject_OLD::kSymbolArray);
}

} // namespace
