#include "zkSettingsRendering_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkSettingsRendering_OLD::zkSettingsRendering_OLD(long priority) : mValues(priority) {}

zkSettingsRendering_OLD::zkSettingsRendering_OLD(long compositingMode, long pixelInterpolation,
                                                 long alphaInterpolation, long antialiasing,
                                                 long colorSpaceType, long dithering,
                                                 long fractionalMetrics)
    : mValues(compositingMode, pixelInterpolation, alphaInterpolation, antialiasing,
              colorSpaceType, dithering, fractionalMetrics)
{
}

zkString_v3 zkSettingsRendering_OLD::serialize(long target, long what, long levels, long indent,
                                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    struct Item {
        char const* name;
        long value;
    };
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSettingsRendering_OLD");
    if (writer.doAddConstants()) {
        Item const constants[] = {
            {"kPrioritizeDefault ", kPrioritizeDefault},
            {"kPrioritizeSpeed   ", kPrioritizeSpeed},
            {"kPrioritizeQuality ", kPrioritizeQuality},
            {"kCompositingSourceOver", kCompositingSourceOver},
            {"kCompositingSourceCopy", kCompositingSourceCopy},
            {"kPixelInterpolationNearestNeighbor", kPixelInterpolationNearestNeighbor},
            {"kPixelInterpolationBilinear       ", kPixelInterpolationBilinear},
            {"kPixelInterpolationBicubic        ", kPixelInterpolationBicubic},
            {"kAlphaInterpolationSpeed  ", kAlphaInterpolationSpeed},
            {"kAlphaInterpolationQuality", kAlphaInterpolationQuality},
            {"kAntialiasingSmart     ", kAntialiasingSmart},
            {"kAntialiasingOff       ", kAntialiasingOff},
            {"kAntialiasingShapesOnly", kAntialiasingShapesOnly},
            {"kAntialiasingTextsOnly ", kAntialiasingTextsOnly},
            {"kAntialiasingAll       ", kAntialiasingAll},
            {"kColorSpaceGrayGeneric", kColorSpaceGrayGeneric},
            {"kColorSpaceRGBGeneric ", kColorSpaceRGBGeneric},
            {"kColorSpaceRGBStandard", kColorSpaceRGBStandard},
            {"kColorSpaceRGBLinear  ", kColorSpaceRGBLinear},
            {"kColorSpaceCMYKGeneric", kColorSpaceCMYKGeneric},
            {"kDitheringOff", kDitheringOff},
            {"kDitheringOn ", kDitheringOn},
            {"kFractionalMetricsOff", kFractionalMetricsOff},
            {"kFractionalMetricsOn ", kFractionalMetricsOn},
        };
        for (Item const& item : constants)
            writer.addConstant(out, "tSInt", item.name, item.value);
    }
    if (writer.doAddVariables()) {
        Item const members[] = {
            {"mCompositingMode   ", getCompositingMode()},
            {"mPixelInterpolation", getPixelInterpolation()},
            {"mAlphaInterpolation", getAlphaInterpolation()},
            {"mAntialiasing      ", getAntialiasing()},
            {"mColorSpaceType    ", getColorSpaceType()},
            {"mDithering         ", getDithering()},
            {"mFractionalMetrics ", getFractionalMetrics()},
        };
        for (Item const& item : members)
            writer.addVariable(out, "tSInt", item.name, item.value);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
