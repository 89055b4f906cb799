#ifndef ZKPDFCOLOR_H
#define ZKPDFCOLOR_H

#include "zkColor.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A colour with the colour space it is written in: the operands of a colour operator.
class zkPDFColor {
public:
    zkPDFColor(long colorSpaceID, zkColor const& color);

    void setColor(long colorSpaceID, zkColor const& color);
    long getColorSpaceID() const { return mColorSpaceID; }

    // Cyan, magenta, yellow and black for DeviceCMYK, else red, green and blue (DeviceGray
    // included), each followed by a blank so the operator can follow directly.
    zkString_v3 getColorAsString() const;

private:
    long mColorSpaceID;
    zkColor mColor;
};

} // namespace zkGRAPH

#endif
