#include <gtest/gtest.h>

#include "zkDrawingOLD.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkLocalization.h"
#include "zkOutput.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

TEST(DrawingOLD, RunsAScriptIntoItsSpecsAndView)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    ASSERT_FALSE(drawing.isError());
    drawing.run(L"OpenDrawing(320;240;1)\nOpenView(10;20;100;50)\nCloseView()\nCloseDrawing()");
    EXPECT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    EXPECT_EQ(drawing.getDrawingSpecs()->getWidth(), 320.0f);
    EXPECT_EQ(drawing.getDrawingSpecs()->getRenderingInfo(), zkDrawingSpecs::kBitmap);
    EXPECT_EQ(drawing.getView()->getNumOfObjects(), 1);
}

TEST(DrawingOLD, AScriptErrorIsTheDrawingsError)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)\nBarChrt()");
    ASSERT_TRUE(drawing.isError());
    EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13"),
              L"1010: Line 2: Invalid function name.\n--->BarChrt<---()\n");
}

TEST(DrawingOLD, StatementsWithoutTheirSceneYetStopTheRunWithAClearError)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200)\nBarChart()",
         L"The statement barchart(...) is not available in this version."},
        {L"OpenDrawing(300;200)\nBackground()",
         L"The statement background(...) is not available in this version."},
        {L"OpenDrawing(300;200)\nOpenTableBeta()",
         L"The statement opentablebeta(...) is not available in this version."},
        {L"SendToClipboard()",
         L"The output statement sendtoclipboard(...) is not available in this version."},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkDrawingOLD drawing(&settings);
        drawing.run(c.script);
        ASSERT_TRUE(drawing.isError()) << c.script;
        EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03"),
                  c.message);
    }
}

TEST(DrawingOLD, ViewsOpenAndCloseInOrder)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200)\nCloseView()", L"1230: Function OpenView(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;10;10)\nCloseView()\nCloseView()",
         L"1230: Function OpenView(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;10)",
         L"1100: Line 2: Function \"OpenView\": Too few arguments.\nOpenView(0;0;10--->)<---\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;0;10)",
         L"1120: Line 2: Function \"OpenView\": Argument #2: Value out of range.\n"
         L"OpenView(0;0;--->0<---;10)\n"},
        {L"OpenView(0;0;10;10)", L"1200: Function OpenDrawing(...) missing.\n"},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkDrawingOLD drawing(&settings);
        drawing.run(c.script);
        ASSERT_TRUE(drawing.isError()) << c.script;
        EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13"),
                  c.message)
            << c.script;
    }
}

TEST(DrawingOLD, NoDrawingSizeEndsTheRunWithoutError)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"// nothing to draw\n");
    EXPECT_FALSE(drawing.isError());
    EXPECT_EQ(drawing.getDrawingSpecs()->getWidth(), 0.0f);
    EXPECT_NE(drawing.getOutput(), nullptr);
}

TEST(DrawingSpecs, CopyAndDefaults)
{
    zkDrawingSpecs const source(300.0f, 200.0f, zkDrawingSpecs::kBitmap);
    zkDrawingSpecs copy(&source);
    float size[2] = {0, 0};
    copy.getDimension(size);
    EXPECT_EQ(size[0], 300.0f);
    EXPECT_EQ(size[1], 200.0f);
    EXPECT_EQ(copy.getRenderingInfo(), zkDrawingSpecs::kBitmap);
    copy.set(nullptr);
    EXPECT_EQ(copy.getWidth(), 0.0f);
    EXPECT_EQ(copy.getRenderingInfo(), zkDrawingSpecs::kVector);
}

} // namespace
