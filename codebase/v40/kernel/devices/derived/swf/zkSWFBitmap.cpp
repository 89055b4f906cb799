/*
 * Collects a bitmap tag's body in a stream, which getData wraps with the tag header. The texture
 * constructor leaves the body empty, while the pattern constructor sends an empty pixel stream
 * through compression, so its body holds just the compressor's output.
 */
#include "zkSWFBitmap.h"

#include "zkDictionary.h"
#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

zkSWFBitmap::zkSWFBitmap(unsigned long type, unsigned long, zkTextureImage const*)
    : tagType(type)
{
}

zkSWFBitmap::zkSWFBitmap(unsigned long type, unsigned long, zkPatternBitmap const* pattern)
    : tagType(type)
{
    addPatternBitmap(pattern);
}

void zkSWFBitmap::addHeader(unsigned long characterID, unsigned long format,
                            unsigned long width, unsigned long height)
{
    zkSWFStream head;
    head.addUInt16(characterID);
    head.addUInt8(format);
    head.addUInt16(width);
    head.addUInt16(height);
    // Replaces the body instead of appending, so the header has to be added before the pixel data
    // or that data is lost.
    body = head;
}

void zkSWFBitmap::addBitmapData(zkSWFStream const& pixels)
{
    std::vector<unsigned char> compressed;
    if (!zkEncodeFlate().encode(compressed, pixels.getData()))
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "addBitmapData", __FILE__,
                          zkDictionary());
    body.addData(compressed);
}

void zkSWFBitmap::addTextureImage(zkTextureImage const*) {}

void zkSWFBitmap::addPatternBitmap(zkPatternBitmap const*) { addBitmapData(zkSWFStream()); }

} // namespace zkGRAPH
