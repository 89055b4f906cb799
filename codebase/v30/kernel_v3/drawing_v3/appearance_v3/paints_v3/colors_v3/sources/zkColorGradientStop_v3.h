#ifndef ZK_COLOR_GRADIENT_STOP_V3_H
#define ZK_COLOR_GRADIENT_STOP_V3_H

#include "zkColor.h"
#include "zkMetadata_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// A colour at an offset (0 to 1) along a gradient.
class zkColorGradientStop_v3 {
public:
    static constexpr double kDefaultOffset = 0.0;

    zkColorGradientStop_v3();
    // The offset is clamped to 0 to 1.
    zkColorGradientStop_v3(zkColor const& color, double offset);
    // The default stop, then read from a "gradient_stop" element.
    explicit zkColorGradientStop_v3(zkXMLNode const& node);
    zkColorGradientStop_v3(zkColorGradientStop_v3 const& other);
    zkColorGradientStop_v3& operator=(zkColorGradientStop_v3 const& other);
    ~zkColorGradientStop_v3();

    zkColor const& getColor() const { return mColor; }
    double getOffset() const { return mOffset; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }

    void setColor(zkColor const& color);
    void setOffset(double offset);

    // "color", "opacity" (scales the alpha), "offset" (taken as it is, not clamped) and "id"
    // (the object name in the metadata); the last of each wins.
    void setUp(zkXMLNode const& node);

    // Equal colours and offsets within 0.0001; the metadata is not compared.
    bool operator==(zkColorGradientStop_v3 const& other) const;
    bool operator!=(zkColorGradientStop_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkColor mColor;
    double mOffset;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
