/*
 * Prints the image description as text: the class constants from a table, then the format names,
 * then the current field values. The writer decides which of these groups appear, and nothing here
 * changes the object.
 */
#include "zkImageProperties.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Pairs a constant's printed name with its value. The value is a long, so the 32-bit ids and the
// long count of format names fit the same table without narrowing.
struct NamedConstant {
    char const* name;
    long value;
};

void addConstants(zkSerialize const& writer, zkStreamStringOut& out)
{
    // The table order is the output order. The names are plain strings that the compiler does not
    // tie to the constants beside them, so a renamed or added constant has to be updated here by
    // hand.
    static NamedConstant const kConstants[] = {
        {"kImageFormatUnknown", zkImageProperties::kImageFormatUnknown},
        {"kImageFormatPCT", zkImageProperties::kImageFormatPCT},
        {"kImageFormatRaw", zkImageProperties::kImageFormatRaw},
        {"kImageFormatPNG", zkImageProperties::kImageFormatPNG},
        {"kImageFormatJPG", zkImageProperties::kImageFormatJPG},
        {"kImageFormatTIF", zkImageProperties::kImageFormatTIF},
        {"kImageFormatGIF", zkImageProperties::kImageFormatGIF},
        {"kImageFormatBMP", zkImageProperties::kImageFormatBMP},
        {"kImageFormatEMF", zkImageProperties::kImageFormatEMF},
        {"kImageFormatPDF", zkImageProperties::kImageFormatPDF},
        {"kImageFormatSVG", zkImageProperties::kImageFormatSVG},
        {"kImageFormatSWF", zkImageProperties::kImageFormatSWF},
        {"kImageFormatXAML", zkImageProperties::kImageFormatXAML},
        {"kImageFormatJS", zkImageProperties::kImageFormatJS},
        {"kPixelFormat1bppIndexed", zkImageProperties::kPixelFormat1bppIndexed},
        {"kPixelFormat4bppIndexed", zkImageProperties::kPixelFormat4bppIndexed},
        {"kPixelFormat8bppIndexed", zkImageProperties::kPixelFormat8bppIndexed},
        {"kPixelFormat24bppRGB", zkImageProperties::kPixelFormat24bppRGB},
        {"kPixelFormat32bppARGB", zkImageProperties::kPixelFormat32bppARGB},
        {"kPixelFormat32bppRGBA", zkImageProperties::kPixelFormat32bppRGBA},
        {"kColorTypeUndefined", zkImageProperties::kColorTypeUndefined},
        {"kColorTypeGray", zkImageProperties::kColorTypeGray},
        {"kColorTypeRGB", zkImageProperties::kColorTypeRGB},
        {"kColorTypeIndexed", zkImageProperties::kColorTypeIndexed},
        {"kColorTypeGrayWithAlpha", zkImageProperties::kColorTypeGrayWithAlpha},
        {"kColorTypeRGBWithAlpha", zkImageProperties::kColorTypeRGBWithAlpha},
        {"kColorTypeMaskIndexed", zkImageProperties::kColorTypeMaskIndexed},
        {"kColorTypeMaskColor", zkImageProperties::kColorTypeMaskColor},
        {"kColorTypeMaskAlpha", zkImageProperties::kColorTypeMaskAlpha},
        {"kNumOfImageFormatConst", zkImageProperties::kNumOfImageFormatConst},
    };
    for (NamedConstant const& constant : kConstants)
        writer.addConstant(out, "tSInt", constant.name, constant.value);
    // Each name gets its own line with the index built into the label: i = 0 writes
    // kImageFormatNames[0] with png, and i = 9 writes the last one, xaml. The shared count is the
    // bound, so the loop follows the array when both grow.
    for (long i = 0; i < zkImageProperties::kNumOfImageFormatConst; ++i)
        writer.addConstant(out, "tChar*",
                           zkString_v3("kImageFormatNames[" + std::to_string(i) + "]",
                                       zkString_v3::kEncodingUndefined),
                           zkImageProperties::kImageFormatNames[i]);
}

} // namespace

// Builds the block in a local stream between the opening and closing calls of the writer. The
// levels argument matters only as zero or not zero, because this class holds no nested object to
// pass a reduced level to.
zkString_v3 zkImageProperties::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Level 0 is how an enclosing object cuts off its nested blocks, so the result is wholly
    // empty, without even the opening and closing text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants())
        addConstants(writer, out);
    if (writer.doAddVariables()) {
        // The values are read through the getters, which widen the 32-bit fields to long or
        // unsigned long; the labels are the field names, so mBitsPerPixel stands beside
        // getNumOfBitsPerPixel. The byte counts are not printed, as they are derived from these
        // fields.
        writer.addVariable(out, "tUInt", "mWidth", getWidth());
        writer.addVariable(out, "tUInt", "mHeight", getHeight());
        writer.addVariable(out, "tSInt", "mEncodeFormatID", getEncodeFormatID());
        writer.addVariable(out, "tSInt", "mImageFormatID", getImageFormatID());
        writer.addVariable(out, "tSInt", "mPixelFormatID", getPixelFormatID());
        writer.addVariable(out, "tSInt", "mColorTypeID", getColorTypeID());
        writer.addVariable(out, "tUInt", "mBitsPerPixel", getNumOfBitsPerPixel());
        writer.addVariable(out, "tUInt", "mBitsPerComponent", getNumOfBitsPerComponent());
        writer.addVariable(out, "tUInt", "mBitsPerByte", getNumOfBitsPerByte());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
