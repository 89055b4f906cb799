/*
 * Checks the tasks that address a whole drawing: opening, fetching, getting and setting data, and
 * searching. The session id cases run in a fixture that fixes the time zone and the clock, so that
 * only the running number in the id can vary. The other cases check that a task keeps its own
 * copies of what it is given, and that constructor arguments reach the right fields. Clones and
 * assigned tasks are compared with their source, often after the source has changed or gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingGetData.h"
#include "zkTaskDrawingOpen.h"
#include "zkTaskDrawingSearch.h"
#include "zkTaskDrawingSetData.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::failureOf;

namespace {

// 2026-03-04 05:06:07 UTC
constexpr std::time_t kMoment = 1772600767;

// Has the plain function form that setClock takes, so it can be installed by address.
std::time_t fixedClock()
{
    return kMoment;
}

// Session ids under UTC and a clock that stands still; puts zone and clock back afterwards.
class zkTaskDrawingOpenIDs : public testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string at once, because the setenv below may invalidate the
        // pointer that getenv returned.
        if (char const* zone = std::getenv("TZ"))
            mSavedZone = zone;
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions to local time.
        tzset();
        zkTaskDrawingOpen::setClock(&fixedClock);
    }
    void TearDown() override
    {
        zkTaskDrawingOpen::setClock(nullptr);
        // The optional tells a TZ that was not set from one that was set to empty text, so that
        // the first is removed again and the second restored.
        if (mSavedZone)
            setenv("TZ", mSavedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The constructor creates the id, so each call uses up one running number.
    static std::string idOfNewTask()
    {
        zkTaskDrawingOpen const task(zkSettings(), zkString_v3("<zkgraph/>"), {});
        return task.getSessionID().getStringSTL();
    }

private:
    std::optional<std::string> mSavedZone;
};

TEST_F(zkTaskDrawingOpenIDs, IdIsTheTimeStampABlankAndANumberUpTo32000)
{
    std::string const id = idOfNewTask();
    std::smatch parts;
    // Fourteen digits of date and time, the UTC offset, a blank, and a number without leading
    // zeros. At most five digits can match, so the conversion below cannot overflow; the limit of
    // 32000 is checked separately.
    std::regex const shape("20260304050607\\+00'00' (0|[1-9][0-9]{0,4})");
    ASSERT_TRUE(std::regex_match(id, parts, shape)) << id;
    EXPECT_LE(std::stol(parts[1].str()), 32000) << id;
}

TEST_F(zkTaskDrawingOpenIDs, IdsMadeInOneSecondDiffer)
{
    // The clock stands still, so every id below is made "in the same second".
    std::vector<long> numbers;
    for (int i = 0; i < 5; ++i) {
        std::string const id = idOfNewTask();
        // The number starts after the last blank of the id.
        numbers.push_back(std::stol(id.substr(id.rfind(' ') + 1)));
    }
    // The numbers run from 0 to 32000, which are 32001 values, hence the modulus: after 32000
    // comes (32000 + 1) % 32001 = 0. The first number may be any of them, so the loop compares
    // neighbours only.
    for (std::size_t i = 1; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], (numbers[i - 1] + 1) % 32001) << "draw " << i;

    zkTaskDrawingOpen const task(zkSettings(), zkString_v3(), {});
    // createSessionID returns a new id on each call and leaves the task's own unchanged, while a
    // clone takes over the id of its source.
    EXPECT_NE(task.createSessionID(), task.getSessionID());
    EXPECT_EQ(std::unique_ptr<zkTaskDrawingOpen>(task.clone())->getSessionID(),
              task.getSessionID());
}

TEST(zkTaskDrawingOpen, KeepsItsOwnCopiesOfTheRequest)
{
    zkImageProperties png;
    png.setImageFormatID(zkImageProperties::kImageFormatPNG);
    auto const makeTask = [&] {
        zkSettings settings;
        zkSettingsSource source = settings.getSourceSettings();
        source.setDoAllowSilentFallbacks(false);
        settings.setSourceSettings(source);
        std::vector<zkStreamBinary> images{zkStreamBinary(png, {1, 2, 3})};
        // Settings, text and images are temporaries that end with this call.
        return std::make_unique<zkTaskDrawingOpen>(settings, zkString_v3(L"<zkgraph/>"), images);
    };
    std::unique_ptr<zkTaskDrawingOpen> source = makeTask();
    zkTaskDrawingOpen const copy(*source);
    // With the source deleted, the checks below can succeed only if the copy owns its settings,
    // script and images.
    source.reset();
    for (zkTaskDrawingOpen const* task : {&copy}) {
        EXPECT_FALSE(task->getSettings().getSourceSettings().getDoAllowSilentFallbacks());
        EXPECT_EQ(task->getSourceScript().getStringSTL(), "<zkgraph/>");
        ASSERT_EQ(task->getImages().size(), 1u);
        EXPECT_EQ(task->getImages()[0].getData(), (std::vector<unsigned char>{1, 2, 3}));
    }
    // Starts with another script, so the assignment has something to replace.
    zkTaskDrawingOpen assigned(zkSettings(), zkString_v3("other"), {});
    assigned = copy;
    EXPECT_EQ(assigned.getSourceScript().getStringSTL(), "<zkgraph/>");
    // Copying and assigning both keep the session id, so the copies still belong to the same
    // session.
    EXPECT_EQ(assigned.getSessionID(), copy.getSessionID());
}

TEST(zkTaskDrawingFetch, ImageStreamStaysEmptyUntilFilled)
{
    zkImageProperties pdf;
    pdf.setImageFormatID(zkImageProperties::kImageFormatPDF);
    zkDictionary info;
    info.addProperty(zkString_v3("caller"), zkString_v3("test"));
    zkTaskDrawingFetch task(zkString_v3("20260304050607+00'00' 5"), pdf, info);
    EXPECT_EQ(task.getSessionID().getStringSTL(), "20260304050607+00'00' 5");
    EXPECT_TRUE(task.getImageStream().isEmpty());
    // The stream has no bytes yet but already carries the image properties passed to the
    // constructor.
    EXPECT_EQ(task.getImageStream().getImageProperties().getImageFormatID(),
              zkImageProperties::kImageFormatPDF);
    EXPECT_EQ(task.getAddlInfo(zkString_v3("caller")).getStringSTL(), "test");

    task.getImageStreamForWriting().setData(std::vector<unsigned char>{'%', 'P', 'D', 'F'});
    std::unique_ptr<zkTaskDrawingFetch> const copy(task.clone());
    // Emptying the task's stream after cloning must not reach the clone, which still has its four
    // bytes.
    task.getImageStreamForWriting().setData(std::vector<unsigned char>{});
    EXPECT_EQ(copy->getImageStream().getNumOfBytes(), 4u);
}

TEST(zkTaskDrawingData, GetAndSetDataAddressTheWholeDrawing)
{
    zkTaskDrawingGetData const get(zkString_v3("a"));
    zkTaskDrawingSetData const set(zkString_v3("b"));
    // Neither constructor takes a layer; layer 0 stands for the whole drawing.
    EXPECT_EQ(get.getLayerID(), 0);
    EXPECT_EQ(set.getLayerID(), 0);
    EXPECT_EQ(get.getSessionID().getStringSTL(), "a");
    EXPECT_EQ(set.getSessionID().getStringSTL(), "b");
}

TEST(zkTaskDrawingSearch, FlagsAreTakenInTheirOrder)
{
    struct Case {
        bool extended;
        bool enclose;
    };
    // The two flags are neighbouring bool parameters that the compiler cannot tell apart. The
    // cases where they differ would expose a swap.
    for (Case const c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        zkTaskDrawingSearch const task(4, zkString_v3("s"), zkRect2D(), c.extended, c.enclose);
        EXPECT_EQ(task.getLayerID(), 4);
        EXPECT_EQ(task.getPerformExtendedSearch(), c.extended);
        EXPECT_EQ(task.getMustEnclose(), c.enclose);
        EXPECT_EQ(task.getResultFlag(), zkTaskDrawingSearch::kNone);
        // Nothing sets the result, and an extended search never counts as successful.
        EXPECT_FALSE(task.wasSuccessful());
    }
}

TEST(zkTaskDrawingSearch, EachFoundIdIsAHitOfItsOwn)
{
    zkTaskDrawingSearch task(0, zkString_v3("s"), zkRect2D(), false, false);
    EXPECT_TRUE(task.getObjectIDs().empty());
    task.addObjectID(7);
    task.addObjectID(7);
    // The same id added twice gives two lists of one element each; hits are neither merged nor
    // checked for duplicates.
    EXPECT_EQ(task.getObjectIDs(), (std::vector<std::vector<int32_t>>{{7}, {7}}));
}

} // namespace
