/*
 * Runs drawing scripts and checks what barcode and table statements leave behind: objects in the
 * view, shapes in the layers, or an error. runView wraps the statements in an opened and closed
 * drawing and reduces the outcome to a ViewRun, which two of the tests compare with the expected
 * kinds. Where a test needs the objects themselves, it runs its own zkDrawingOLD and looks inside
 * while that is alive. The error cases go through zkRunScript instead, which gives the message in
 * both languages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Chart/Charts/Core/Sources/zkChartScriptTestSupport.h"
#include "zkBarcode1D.h"
#include "zkBarcode2D.h"
#include "zkDrawingOLD.h"
#include "zkGObject_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkTable_OLD.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

// The kinds of the main view's objects after the script, or the error code it stopped with.
struct ViewRun {
    // 0 when the script ran to its end. After an error kinds and additions keep their defaults, so
    // check this first.
    short code = 0;
    std::vector<short> kinds;
    long additions = 0;  // shapes in the view's additions layers, besides their clips
};

ViewRun runView(std::wstring const& statements)
{
    // The drawing gets a pointer to the settings, so they are declared first and destroyed last.
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\n" + statements + L"\nCloseDrawing()");
    ViewRun r;
    if (drawing.isError()) {
        r.code = drawing.getError()->getErrorCode();
        return r;
    }
    zkView const* view = drawing.getView();
    for (long i = 0; i < view->getNumOfObjects(); ++i)
        r.kinds.push_back(view->getObject(i)->getID());
    zkLayerManager const* layers = drawing.getLayerManager();
    // The comparison in the inner loop adds 1 for a drawn shape and 0 for a clip.
    for (long i = 0; i < layers->getNumOfLayers(); ++i)
        if (layers->getTypeID(i) == zkLayer_OLD::kAdditions)
            for (long k = 0; k < layers->getLayer(i)->getNumOfShapes(); ++k)
                r.additions += layers->getLayer(i)->getShape(k)->getID() != zkGObject_OLD::kClip2D;
    return r;
}

TEST(BarcodeScript, BarcodesJoinTheViewAndDrawNothing)
{
    // The third barcode leaves out its text and the fourth has a width of -5. Barcode2D accepts
    // that, while Barcode1D stops at a negative width.
    ViewRun const r = runView(L"Barcode1D(\"5901234123457\";10;20;95;40;4)\n"
                      L"Barcode2D(\"PDF417\";10;80;100;50;1)\n"
                      L"Barcode1D(;0;0;10;10)\nBarcode2D(\"x\";0;0;-5;10)\n"
                      L"AddRect(0;0;10;10)");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.kinds, (std::vector<short>{zkGObject_OLD::kBarcode1D, zkGObject_OLD::kBarcode2D,
                                           zkGObject_OLD::kBarcode1D, zkGObject_OLD::kBarcode2D,
                                           zkGObject_OLD::kQuad2D}));
    EXPECT_EQ(r.additions, 1) << "only the rectangle is drawn";

    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\nOpenView(50;60;200;100)\n"
                L"Barcode1D(\"12\";10;20;95;40;6)\nBarcode2D(;1;2;3;4)\nCloseView()\nCloseDrawing()");
    ASSERT_FALSE(drawing.isError());
    zkView const* sub = nullptr;
    // The sub-view is one object among those of the main view. Its ID is compared before the
    // static_cast, which checks nothing itself.
    for (long i = 0; i < drawing.getView()->getNumOfObjects(); ++i)
        if (drawing.getView()->getObject(i)->getID() == zkGObject_OLD::kView)
            sub = static_cast<zkView const*>(drawing.getView()->getObject(i));
    ASSERT_NE(sub, nullptr);
    // Objects keep the order of their statements. dynamic_cast gives null for another kind, which
    // the assertions catch before the pointers are used.
    auto const* linear = dynamic_cast<zkGRAPH::zkBarcode1D*>(sub->getObject(0));
    auto const* square = dynamic_cast<zkGRAPH::zkBarcode2D*>(sub->getObject(1));
    ASSERT_NE(linear, nullptr);
    ASSERT_NE(square, nullptr);
    // The view's translation leaves the rectangle where the statement put it.
    EXPECT_DOUBLE_EQ(linear->getRect().getLeft(), 10);
    EXPECT_EQ(linear->getType(), 6);
    // The script passed "12" as the text, but the barcode does not keep it.
    EXPECT_TRUE(linear->getText().isEmpty());
    EXPECT_DOUBLE_EQ(square->getRect().getHeight(), 4);
    // The statement stops after the height, so the type falls back to QR.
    EXPECT_EQ(square->getType(), zkGRAPH::zkBarcode2D::kTypeCodeQR);
}

TEST(BarcodeScript, TablesArePlaceholdersThatClose)
{
    // Three table statements leave two table objects. The chart after them also shows that the
    // table was closed, since OpenChart stops with kChartOpenError while one is open.
    ViewRun const r = runView(L"CloseTableBeta()\nOpenTableBeta()\nCloseTableBeta()\n"
                      L"OpenChart(0;0;100;100)\nCloseChart()");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.kinds, (std::vector<short>{zkGObject_OLD::kTable, zkGObject_OLD::kTable,
                                           zkGObject_OLD::kChart}));
}

TEST(BarcodeScript, StatementsOutsideTheCommandTableStopInBothLanguages)
{
    // The texts are fragments searched for in the full message, so a case can give just the part
    // it is about. Messages number the arguments from 0: the text is 0, the width 3 and the type
    // 5, so a type of 7 is reported as argument #5.
    struct Case {
        std::wstring statements;
        short code;
        std::wstring english;
        std::wstring german;
    };
    std::vector<Case> const cases = {
        {L"Barcode1D(\"1\";0;0;10;10;7)", zkError::kOutOfRange,
         L"Function \"Barcode1D\": Argument #5: Value out of range.",
         L"Funktion \"Barcode1D\": Argument 5: Wert ausserhalb des gueltigen Bereichs."},
        {L"Barcode1D(\"1\";0;0;-1;10)", zkError::kOutOfRange, L"Argument #3: Value out of range.",
         L"Argument 3: Wert ausserhalb des gueltigen Bereichs."},
        // The command table admits PDF417 alone.
        {L"Barcode2D(\"1\";0;0;10;10;2)", zkError::kOutOfRange,
         L"Function \"Barcode2D\": Argument #5: Value out of range.",
         L"Funktion \"Barcode2D\": Argument 5: Wert ausserhalb des gueltigen Bereichs."},
        {L"Barcode1D(\"1\";0;0)", zkError::kTooFewArguments, L"Function \"Barcode1D\"",
         L"Funktion \"Barcode1D\""},
        {L"Barcode2D(\"1\";0;0;10;10;1;1)", zkError::kTooManyArguments, L"Too many arguments.",
         L"Zu viele Argumente."},
        {L"OpenTableBeta(1)", zkError::kTooManyArguments,
         L"Function \"OpenTableBeta\": Too many arguments.",
         L"Funktion \"OpenTableBeta\": Zu viele Argumente."},
        // An open table keeps charts and views out of its view until it is closed.
        {L"OpenTableBeta()\nOpenChart(0;0;10;10)", zkError::kChartOpenError,
         L"Nested chart definition.", L"Verschachtelte Diagrammdefinition."},
        {L"OpenTableBeta()\nOpenView(0;0;10;10)", zkError::kViewOpenError, L"Can't open new view.",
         L"Neuer View kann nicht geoeffnet werden."},
    };
    for (Case const& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        EXPECT_EQ(d.code, c.code) << c.statements;
        EXPECT_NE(d.english.find(c.english), std::wstring::npos) << d.english;
        EXPECT_NE(d.german.find(c.german), std::wstring::npos) << d.german;
    }
}

} // namespace
