/*
 * Pins down that these PDF objects compare by content and leave the object number out, and that
 * empty form and PostScript objects write nothing.
 */
#include <gtest/gtest.h>

#include "zkPDFColorRenderingIntent.h"
#include "zkPDFOpenPrepressInterface.h"
#include "zkPDFPieceInfo.h"
#include "zkPDFXObjectForm.h"
#include "zkPDFXObjectPostScript.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

TEST(zkPDFXObjectForm, EmptyObjectsCompareEqualAndWriteNothing)
{
    zkPDFXObjectForm a, b;
    b.setObjectID(8);
    EXPECT_EQ(a, b);
    // Copying does carry the number over, although comparing ignores it.
    zkPDFXObjectForm const copy(b);
    EXPECT_EQ(copy, a);
    EXPECT_EQ(copy.getObjectID(), 8);
    zkPDFXObjectPostScript p, q;
    q.setObjectID(3);
    EXPECT_EQ(p, q);
    zkStreamStringOut out;
    // The x written beforehand shows that getData neither adds to the stream nor clears it.
    out << "x";
    a.getData(out);
    p.getData(out);
    EXPECT_EQ(out.getString().getStringSTL(), "x");

    zkPDFOpenPrepressInterface opi5, opi7;
    opi5.setObjectID(5);
    opi7.setObjectID(7);
    EXPECT_EQ(opi5, opi7);
    zkPDFPieceInfo pi;
    pi.setObjectID(2);
    EXPECT_EQ(pi, zkPDFPieceInfo());
}

TEST(zkPDFColorRenderingIntent, ComparedByIntent)
{
    EXPECT_EQ(zkPDFColorRenderingIntent().getIntent(), zkPDFColorRenderingIntent::kRelativeColorimetric);
    EXPECT_NE(zkPDFColorRenderingIntent(zkPDFColorRenderingIntent::kPerceptual),
              zkPDFColorRenderingIntent(zkPDFColorRenderingIntent::kSaturation));
    zkPDFColorRenderingIntent a(4), b(4);
    a.setObjectID(1);
    b.setObjectID(2);
    EXPECT_EQ(a, b);
    // The constructor keeps the value as given, with no clamping to the named intents.
    EXPECT_EQ(zkPDFColorRenderingIntent(99).getIntent(), 99);
}
