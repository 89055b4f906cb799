#ifndef ZK_TEXTURE_IMAGE_H
#define ZK_TEXTURE_IMAGE_H

#include <memory>

#include "zkImageData.h"
#include "zkImageMapping.h"
#include "zkPaint_ABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A paint made of a picture: named by its source, or written into the document as image
// data, placed in the painted area by a mapping and shown at an opacity. The source is kept
// as written; a device opening it takes it before the data.
class zkTextureImage : public zkPaint_ABC {
public:
    static constexpr double kOpacityDefault = 1.0;

    // The mapping, unless the element has one, is built from the element itself: centre,
    // centre and fill, with an id and reference id of its own.
    zkTextureImage(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkTextureImage(zkTextureImage const& other);
    zkTextureImage& operator=(zkTextureImage const& other);
    ~zkTextureImage() override;

    zkTextureImage* clone() const override;
    long getClassID() const override { return kTextureImage; }

    void setUp(zkXMLNode const& node);
    void setData(zkXMLNode const& node);
    void setMapping(zkXMLNode const& node);

    zkString_v3 const& getSource() const { return mSource; }
    double getOpacity() const { return mOpacity; }
    bool hasData() const { return mData != nullptr; }
    bool hasMapping() const { return mMapping != nullptr; }
    // kNullPointer without the part; test hasData() and hasMapping() first.
    zkImageData const& getData() const;
    zkImageMapping const& getMapping() const;
    // Something to show: a source or data, at an opacity that is not transparent.
    bool hasImage() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mSource;
    double mOpacity;
    std::unique_ptr<zkImageData> mData;
    std::unique_ptr<zkImageMapping> mMapping;
};

} // namespace zkGRAPH

#endif
