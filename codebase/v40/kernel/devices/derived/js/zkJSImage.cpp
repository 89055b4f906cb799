/*
 * Builds the statements that declare a canvas picture, give it its source and draw it. getNewImage
 * moves the counter on, and the source and drawing texts then name that variable, so it must come
 * first for each picture. For a bitmap pattern the tile is encoded as Base64 PNG and set between a
 * prefix that opens the script string and a postfix that closes it. The finished bytes stay in the
 * object and are handed out by reference.
 */
#include "zkJSImage.h"

#include "zkEncodeConstants.h"
#include "zkImageProperties.h"
#include "zkJSFormat.h"
#include "zkPatternBitmap.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

std::string zkJSImage::getName() const { return kName + std::to_string(mID); }

std::string zkJSImage::getNewImage(bool doMinify)
{
    // Until this has run once the name would be "image0", which no statement declares.
    ++mID;
    return "var " + getName() + zkJSFormat::toAssignment(doMinify) + "new Image();" +
           zkJSFormat::toLineEnd(doMinify);
}

std::string zkJSImage::getSourcePrefix(bool doMinify) const
{
    // The opening quote written here is closed by getSourcePostfix, so the two must be used as a
    // pair.
    return getName() + ".src" + zkJSFormat::toAssignment(doMinify) + "\"";
}

std::string zkJSImage::getBase64Prefix(long imageFormat)
{
    char const* type = "";
    switch (imageFormat) {
    case zkImageProperties::kImageFormatPDF: type = "pdf"; break;
    case zkImageProperties::kImageFormatBMP: type = "bmp"; break;
    case zkImageProperties::kImageFormatGIF: type = "gif"; break;
    case zkImageProperties::kImageFormatPNG: type = "png"; break;
    case zkImageProperties::kImageFormatTIF: type = "tiff"; break;
    case zkImageProperties::kImageFormatJPG: type = "jpeg"; break;
    default: break;
    }
    return std::string("data:image/") + type + ";base64,";
}

std::string zkJSImage::getSourcePostfix(bool doMinify)
{
    // The readable form adds a blank line after the statement; the minified one ends at the
    // semicolon.
    return doMinify ? "\";" : "\";\n\n";
}

std::vector<unsigned char> const& zkJSImage::getSource(bool doMinify, zkPatternBitmap const& pattern)
{
    zkStreamBinary png;
    pattern.getAsImageStream(png, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kBase64);
    std::string const head = getSourcePrefix(doMinify) + getBase64Prefix(zkImageProperties::kImageFormatPNG);
    std::string const tail = getSourcePostfix(doMinify);
    std::vector<unsigned char> statement(head.begin(), head.end());
    statement.insert(statement.end(), png.getData().begin(), png.getData().end());
    statement.insert(statement.end(), tail.begin(), tail.end());
    // The statement is built in a local vector and moved in at the end, so a failure while
    // encoding leaves the previous one in place. The reference returned shows new content after
    // the next bitmap call.
    mData = std::move(statement);
    return mData;
}

std::vector<unsigned char> const& zkJSImage::getSource(bool, zkTextureImage const&) const
{
    // Both arguments are ignored, and the result is empty until a bitmap pattern has been written.
    return mData;
}

std::string zkJSImage::getDrawImage(double x, double y) const
{
    // The text is only the call, such as "drawImage(image1,10,20)"; the context prefix and the
    // semicolon are left to the caller.
    return "drawImage(" + getName() + "," + zkJSFormat::toString(x) + "," +
           zkJSFormat::toString(y) + ")";
}

std::string zkJSImage::getDrawImage(double x, double y, double width, double height) const
{
    return "drawImage(" + getName() + "," + zkJSFormat::toString(x) + "," +
           zkJSFormat::toString(y) + "," + zkJSFormat::toString(width) + "," +
           zkJSFormat::toString(height) + ")";
}

zkString_v3 zkJSImage::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkJSImage");
    if (writer.doAddConstants())
        writer.addConstant(out, "char", "kName[]", kName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mID", static_cast<unsigned long>(mID));
        // The dump gives the number of bytes held, not the bytes themselves.
        writer.addVariable(out, "std::vector<tByte>", "mData",
                           static_cast<unsigned long>(mData.size()));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
