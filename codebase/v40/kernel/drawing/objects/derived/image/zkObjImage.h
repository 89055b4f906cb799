#ifndef ZK_OBJ_IMAGE_H
#define ZK_OBJ_IMAGE_H

#include <memory>

#include "zkLength.h"
#include "zkObjGeo_ABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkImageData;
class zkImageMapping;

// A picture placed in a rectangle, named by its source or carried as image data, fitted by
// its mapping. No device draws pictures of the v40 generation, so it outputs nothing and is
// never found; its bounds are the rectangle, untransformed.
class zkObjImage : public zkObjGeo_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;

    zkObjImage(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
               zkXMLNode const& node);
    zkObjImage(zkObjImage const& other);
    zkObjImage& operator=(zkObjImage const& other);
    ~zkObjImage() override;

    zkObjImage* clone() const override;
    long getClassID() const override { return kImage; }
    void output(zkTaskObjOutput& task) const override;
    void search(zkTaskObjSearch& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    // "x", "y", "width", "height", "source" and "opacity", then the "image_data" and
    // "image_mapping" children.
    void setUp(zkXMLNode const& node);
    void setData(zkXMLNode const& node);
    void setMapping(zkXMLNode const& node);

    zkString_v3 const& getSource() const { return mSource; }
    double getOpacity() const { return mOpacity; }
    bool hasData() const { return mData != nullptr; }
    bool hasMapping() const { return mMapping != nullptr; }
    // kNullPointer without the part.
    zkImageData const& getData() const;
    zkImageMapping const& getMapping() const;

    double getX() const;
    double getY() const;
    double getWidth() const;
    double getHeight() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mX;
    zkLength mY;
    zkLength mWidth;
    zkLength mHeight;
    zkString_v3 mSource;
    double mOpacity;
    std::unique_ptr<zkImageData> mData;
    std::unique_ptr<zkImageMapping> mMapping;
};

} // namespace zkGRAPH

#endif
