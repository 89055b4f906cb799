#ifndef ZK_PAINT_COLOR_V3_H
#define ZK_PAINT_COLOR_V3_H

#include <memory>

#include "zkColor.h"
#include "zkColorABC_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorSolid_v3.h"
#include "zkPaintABC_v3.h"

namespace zkGRAPH {

// The paint kind that owns a colour: a solid colour or a linear or radial gradient.
class zkPaintColor_v3 : public zkPaintABC_v3 {
public:
    explicit zkPaintColor_v3(zkColor const& color);
    explicit zkPaintColor_v3(zkColorSolid_v3 const& color);
    explicit zkPaintColor_v3(zkColorGradientLinear_v3 const& color);
    explicit zkPaintColor_v3(zkColorGradientRadial_v3 const& color);
    zkPaintColor_v3(zkPaintColor_v3 const& other);
    zkPaintColor_v3& operator=(zkPaintColor_v3 const& other);
    ~zkPaintColor_v3() override;

    zkPaintColor_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    // Each typed getter answers null unless the held colour is of its class.
    zkColorABC_v3 const* getColor() const { return mColor.get(); }
    zkColorSolid_v3 const* getColorSolid() const;
    zkColorGradientLinear_v3 const* getColorGradientLinear() const;
    zkColorGradientRadial_v3 const* getColorGradientRadial() const;

    bool operator==(zkPaintColor_v3 const& other) const;
    bool operator!=(zkPaintColor_v3 const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkColorABC_v3> mColor;
};

} // namespace zkGRAPH

#endif
