/*
 * Checks the trace of a path's dump: level 0 writes nothing, and level 1 writes the class path
 * below the given parent, then the labelled members and the part of zkGObject2D.
 */
#include "zkPath2D_OLD.h"

#include "../../../v40/essentials/exceptions/zkTraceCapture.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(zkPath2D_OLD_Dump, WritesMembersUnderItsPathAndNothingAtLevel0)
{
    zkUserSettings settings;
    zkPath2D_OLD path(&settings);
    path.moveTo(1, 2);
    path.lineTo(3, 4);
    EXPECT_EQ(captureTrace([&] { path.dump(0, L"parent"); }), L"");
    std::wstring const trace = captureTrace([&] { path.dump(1, L"parent"); });
    // Only labels are searched for, so their padding matters but the dumped values don't.
    for (const wchar_t* expected :
         {L"parent/codebase/old/Shapes_OLD/Sources/zkPath2D_OLD", L"short windingRule:    ",
          L"long  startIndex:     ", L"bool  doRecalcBounds: ", L"verbs: ", L"x,y: ",
          L"codebase/old/Shapes_OLD/Sources/zkGObject2D"})
        EXPECT_NE(trace.find(expected), std::wstring::npos) << zkLatin1::narrow(expected);
}

} // namespace
