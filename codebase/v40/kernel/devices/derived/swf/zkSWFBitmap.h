#ifndef ZKSWFBITMAP_H
#define ZKSWFBITMAP_H

// The head of a lossless bitmap definition tag (DefineBitsLossless or DefineBitsLossless2)
// and its zlib-compressed pixel data. The pixel layout is not written: a pattern brings an
// empty pixel run and a texture image none.

#include <vector>

#include "zkSWFStream.h"

namespace zkGRAPH {

class zkPatternBitmap;
class zkTextureImage;

class zkSWFBitmap {
public:
    static constexpr unsigned long kFormat8BitColorMap = 3;
    static constexpr unsigned long kFormat15BitRGB = 4;
    static constexpr unsigned long kFormat24BitRGB = 5;
    // The same value: 24-bit RGB in DefineBitsLossless, 32-bit ARGB in DefineBitsLossless2.
    static constexpr unsigned long kFormat32BitARGB = 5;

    zkSWFBitmap(unsigned long tagType, unsigned long characterID, zkTextureImage const* texture);
    zkSWFBitmap(unsigned long tagType, unsigned long characterID, zkPatternBitmap const* pattern);

    // CharacterId, BitmapFormat, BitmapWidth and BitmapHeight.
    void addHeader(unsigned long characterID, unsigned long format, unsigned long width,
                   unsigned long height);
    // The zlib stream of the pixel bytes; a failed compression raises kOutOfMemory and adds
    // nothing.
    void addBitmapData(zkSWFStream const& pixels);
    void addTextureImage(zkTextureImage const* texture);
    void addPatternBitmap(zkPatternBitmap const* pattern);
    std::vector<unsigned char> getData() const { return zkSWFStream::toTag(tagType, body); }

private:
    unsigned long tagType;
    zkSWFStream body;
};

} // namespace zkGRAPH

#endif
