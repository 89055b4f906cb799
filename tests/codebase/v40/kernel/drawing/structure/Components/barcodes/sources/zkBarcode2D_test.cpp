/*
 * Builds 2D barcodes from hand-made statements and checks that they keep a rectangle and a type,
 * while their text and list of rectangles stay empty.
 */
#include <gtest/gtest.h>

#include "zkBarcode2D.h"
#include "zkBarcodeTestSupport.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"

using zkGRAPH::zkBarcode2D;

namespace {

TEST(Barcode2D, TakesItsRectangleAndTypeFromTheStatementAndDrawsNothing)
{
    zkBarcodeStatement s(zkFunction::kBarcode2D, 5, 6, -70, 80);
    zkBarcode2D qr(&s.statement);
    EXPECT_EQ(qr.getType(), zkBarcode2D::kTypeCodeQR);
    // The type is an optional sixth argument: without it the object above became a QR code, and
    // with 1 appended the same statement yields PDF417.
    s.statement.addShort(1);
    zkBarcode2D code(&s.statement);
    EXPECT_EQ(code.getID(), zkGObject_OLD::kBarcode2D);
    EXPECT_EQ(code.getType(), zkBarcode2D::kTypeCodePDF417);
    EXPECT_TRUE(code.getText().isEmpty());
    EXPECT_TRUE(code.getRects().empty());
    // The command table allows a negative size; it is stored as 0.
    EXPECT_FLOAT_EQ(code.getWidth(), 0);
    EXPECT_FLOAT_EQ(code.getHeight(), 80);
    EXPECT_EQ(code.getBounds(), nullptr);
    float centre[2];
    code.getBoundsCenter(centre);
    EXPECT_FALSE(code.contains(centre[0], centre[1]));
    EXPECT_FALSE(code.getSpecs(nullptr));
    // Neither moving nor drawing changes the stored rectangle, so left is still 5 afterwards.
    code.translate(100.0f, 100.0f);
    code.draw(nullptr);
    EXPECT_FLOAT_EQ(code.getLeft(), 5);

    code.setLeft(10);
    code.setWidth(20);
    float box[4];
    // The box holds edges, not sizes: left 10 plus width 20 gives 30 in box[2].
    code.getBounds(box);
    EXPECT_FLOAT_EQ(box[0], 10);
    EXPECT_FLOAT_EQ(box[2], 30);

    zkBarcode2D copy(&code);
    EXPECT_EQ(copy.getType(), zkBarcode2D::kTypeCodePDF417);
    EXPECT_FLOAT_EQ(copy.getWidth(), 20);
}

TEST(Barcode2D, ThePdf417SetUpEncodesAndKeepsNothing)
{
    zkBarcodeStatement s(zkFunction::kBarcode2D, 0, 0, 50, 50);
    zkBarcode2D code(&s.statement);
    EXPECT_NO_THROW(code.setUpPDF417());
    EXPECT_NO_THROW(code.setUpQRCode());
    EXPECT_TRUE(code.getRects().empty());
    EXPECT_TRUE(code.getText().isEmpty());
    // Scaling an empty list has to leave it empty.
    code.scaleRects(2, 2);
    EXPECT_TRUE(code.getRects().empty());
}

} // namespace
