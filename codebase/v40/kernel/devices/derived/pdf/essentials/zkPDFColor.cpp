/*
 * Keeps a colour together with the identifier of its colour space and writes its components as
 * text. The identifier alone picks the component set, and setColor replaces both at once so they
 * cannot drift apart.
 */
#include "zkPDFColor.h"

#include "zkPDFColorSpaceABC.h"
#include "zkPDFFormat.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPDFColor::zkPDFColor(long colorSpaceID, zkColor const& color)
    : mColorSpaceID(colorSpaceID), mColor(color)
{
}

void zkPDFColor::setColor(long colorSpaceID, zkColor const& color)
{
    mColorSpaceID = colorSpaceID;
    mColor = color;
}

zkString_v3 zkPDFColor::getColorAsString() const
{
    zkStreamStringOut out;
    if (mColorSpaceID == zkPDFColorSpaceABC::kDeviceCMYK) {
        for (double const c : {mColor.getCMYKCyan(), mColor.getCMYKMagenta(),
                               mColor.getCMYKYellow(), mColor.getCMYKBlack()})
            out << zkPDFFormat::toString(c) << " ";
    } else {
        // DeviceGray also yields three numbers, so the operator that follows has to take three.
        for (double const c : {mColor.getRGBRed(), mColor.getRGBGreen(), mColor.getRGBBlue()})
            out << zkPDFFormat::toString(c) << " ";
    }
    return out.getString();
}

} // namespace zkGRAPH
