/*
 * Reads a 2D barcode's rectangle and symbology from a statement, copies and scales such objects,
 * and runs the PDF417 encoder, turning two of its error codes into exceptions. Construction only
 * stores the settings; encoding is a separate call.
 */
#include "zkBarcode2D.h"

#include "zkAssign.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "pdf417.h"

namespace zkGRAPH {

zkBarcode2D::zkBarcode2D(zkAssign* statement)
    : zkPlaceholderShape(statement->getUserSettings()), mType(kTypeCodeQR)
{
    // Positions count from the statement's argument offset: with an offset of 2 the rectangle
    // starts at 3 and the type is read at 7. The type falls back to QR and is stored without a
    // range check.
    const long o = statement->getArgumentOffset();
    assignRect(statement, o + 1);
    mType = statement->getShort(o + 5, static_cast<short>(kTypeCodeQR));
}

zkBarcode2D::zkBarcode2D(const zkBarcode2D* other)
    : zkPlaceholderShape(other->getUserSettings()), mType(other->mType), mText(other->mText),
      mRects(other->mRects)
{
    // The base is built from the user settings alone, so the rectangle has to be carried over
    // separately.
    setRect(other->getRect());
}

zkBarcode2D::~zkBarcode2D() = default;

short zkBarcode2D::getID() const { return static_cast<short>(kBarcode2D); }

void zkBarcode2D::scaleRects(double sx, double sy)
{
    // Scales in place, so repeated calls accumulate.
    for (zkRect2D& rect : mRects)
        rect.scale(sx, sy);
}

void zkBarcode2D::setUpPDF417()
{
    pdf417params params;
    pdf417init(&params);
    params.text = "";
    params.options = kInvertBitmap;
    paintCode(&params);
    // The error code is saved before the parameters are freed, and the throws come after, so
    // neither exception skips the release.
    int32_t const error = params.error;
    pdf417free(&params);
    if (error == kEncodeTextTooLong)
        throw zkException(zkErrorConstants::kBarcodeTextTooLong, 328, "setUpPDF417", __FILE__,
                          zkDictionary());
    if (error == kEncodeBadParameters)
        throw zkException(zkErrorConstants::kBarcodeInvalidParameter, 333, "setUpPDF417",
                          __FILE__, zkDictionary());
}

void zkBarcode2D::setUpQRCode() {}

} // namespace zkGRAPH
