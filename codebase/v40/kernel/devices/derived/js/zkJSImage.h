#ifndef ZKJSIMAGE_H
#define ZKJSIMAGE_H

// Canvas pictures: each new picture declares the next variable ("image1", "image2", …);
// its source and the drawing statements name the latest one.

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkPatternBitmap;
class zkTextureImage;

class zkJSImage {
public:
    static constexpr char kName[] = "image";

    std::string getName() const;
    std::string getNewImage(bool doMinify);
    std::string getSourcePrefix(bool doMinify) const;
    // "data:image/<type>;base64," for a picture format; the type is empty for a format a
    // page cannot show as a picture.
    static std::string getBase64Prefix(long imageFormat);
    static std::string getSourcePostfix(bool doMinify);
    // The source statement of a bitmap pattern: its tile in its two colours as a PNG data
    // address in Base64. It is kept as the last source statement.
    std::vector<unsigned char> const& getSource(bool doMinify, zkPatternBitmap const& pattern);
    // A texture image brings no statement of its own: the last one stays.
    std::vector<unsigned char> const& getSource(bool doMinify, zkTextureImage const& texture) const;
    std::string getDrawImage(double x, double y) const;
    std::string getDrawImage(double x, double y, double width, double height) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    uint32_t mID = 0;
    // The last source statement built.
    std::vector<unsigned char> mData;
};

} // namespace zkGRAPH

#endif
