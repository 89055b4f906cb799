#ifndef ZK_IMAGE_H
#define ZK_IMAGE_H

#include <vector>

#include "zkFilePath.h"
#include "zkMetadata_v3.h"
#include "zkStreamBinary.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// An image for the drawing objects, given by its encoded bytes (for example a PNG file) or
// by the path of the file it is read from.
class zkImage {
public:
    zkImage();
    // The markup form holds nothing to read: it makes an empty image.
    explicit zkImage(zkXMLNode const& node);
    zkImage(zkFilePath const& path, zkMetadata_v3 const& metadata);
    explicit zkImage(zkStreamBinary const& stream);
    zkImage(zkImage const& other);
    zkImage& operator=(zkImage const& other);
    ~zkImage();
    zkImage* clone() const;

    std::vector<unsigned char> const& getData() const { return mData; }
    zkFilePath const& getSourcePath() const { return mSourcePath; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    bool hasPaint() const;
    // The image's own entries of its metadata.
    long getTypeID() const;
    double getWidth() const;
    double getHeight() const;
    // The stream's data becomes the image's bytes, as they are (kNone) or as Base64 text
    // without line breaks (kBase64); other encodings throw kInvalidEncodeFormat. The format
    // argument is not used: the bytes keep their format.
    void getAsImageStream(zkStreamBinary& stream, long imageFormat, long encodingID) const;

    // Images are never compared: two of them are always different.
    bool operator==(zkImage const&) const { return false; }
    bool operator!=(zkImage const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<unsigned char> mData;
    zkFilePath mSourcePath;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
