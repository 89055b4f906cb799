/*
 * Checks that a background reads its roundings and fill, has empty bounds, draws nothing by itself
 * and can be copied independently. The Backgrounds fixture cuts a string of background elements
 * into one view each and builds the object at a given index from there. Output is observed through
 * a device that records the calls made to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "zkObjBackground.h"
#include "zkSerialize.h"
#include "zkTaskObjOutput.h"

#include "../../objects/zkRecordingDeviceSupport.h"

using namespace zkGRAPH;

namespace {

// Each background stands in a view of its own, the drawing admitting only one.
struct Backgrounds : zkObjectTest::Drawing {
    // The views are put together by a static function because its result is needed before the base
    // class exists.
    explicit Backgrounds(std::string const& backgrounds)
        : zkObjectTest::Drawing(views(backgrounds))
    {
    }

    // Cuts the text at each "<background", searching from start + 1 so that the current element
    // does not find itself. For "<background/><background rounding='4'>..." the first piece ends
    // at 13, where the second begins. An empty text gives no views.
    static std::string views(std::string const& backgrounds)
    {
        std::string content;
        for (std::size_t start = 0; start < backgrounds.size();) {
            std::size_t const next = backgrounds.find("<background", start + 1);
            std::size_t const end = next == std::string::npos ? backgrounds.size() : next;
            content += "<view>" + backgrounds.substr(start, end - start) + "</view>";
            start = end;
        }
        return content;
    }

    // The index picks the view, whose first child is the background. Each call builds a new
    // object, so the same index can be used again for a fresh one.
    std::unique_ptr<zkObjBackground> background(unsigned long index)
    {
        return std::make_unique<zkObjBackground>(nullptr, zkObjectTest::settings(), counter,
                                                 element(index).getChildNode(0));
    }
};

} // namespace

TEST(zkObjBackground, RoundingsAndEmptyBounds)
{
    Backgrounds drawing("<background/><background rounding='4'><fill/></background>"
                    "");
    auto const plain = drawing.background(0);
    EXPECT_EQ(plain->getClassID(), 1502);
    EXPECT_FALSE(plain->hasRoundings());
    EXPECT_TRUE(plain->getBounds().isEmpty());

    auto const rounded = drawing.background(1);
    EXPECT_TRUE(rounded->hasRoundings());
    EXPECT_EQ(rounded->getRoundings().getRounding(0), 4.0);
    EXPECT_TRUE(rounded->hasFill());
    // Neither the rounding nor the fill gives the background an extent.
    EXPECT_EQ(rounded->getBounds(), zkRect2D(0, 0, 0, 0));
}

TEST(zkObjBackground, DrawsNothingHiddenOrVisible)
{
    Backgrounds drawing("<background rounding='3'/>");
    auto const background = drawing.background(0);
    zkObjectTest::RecordingDevice device;
    zkTaskObjOutput task(device, zkDictionary());
    background->output(task);
    // Even with a rounding set, output must not reach the device with a single call.
    EXPECT_TRUE(device.calls.empty());
}

TEST(zkObjBackground, CopiesKeepTheRoundingsAndTheBase)
{
    Backgrounds drawing("<background id='b' rounding='5'/><background/>");
    auto source = drawing.background(0);
    std::unique_ptr<zkObjBackground> const copy(source->clone());
    auto const assigned = drawing.background(1);
    *assigned = *source;
    // With the source gone, the roundings and the id can only come from the copies themselves.
    source.reset();
    for (zkObjBackground const* background : {copy.get(), assigned.get()}) {
        EXPECT_EQ(background->getRoundings().getRounding(0), 5.0);
        EXPECT_EQ(background->getID().getStringSTL(), "b");
    }
    *assigned = *drawing.background(1);
    // Assigning a background without roundings removes those held before, while the earlier clone
    // keeps its 5.
    EXPECT_FALSE(assigned->hasRoundings());
    EXPECT_TRUE(copy->hasRoundings());
    EXPECT_NE(copy->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                              -1, 0, "")
                  .getStringSTL()
                  .find("zkRoundings"),
              std::string::npos);
}
