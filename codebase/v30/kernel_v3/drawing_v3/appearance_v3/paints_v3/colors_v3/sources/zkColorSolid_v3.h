#ifndef ZK_COLOR_SOLID_V3_H
#define ZK_COLOR_SOLID_V3_H

#include "zkColor.h"
#include "zkColorABC_v3.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// One colour with its alpha.
class zkColorSolid_v3 : public zkColorABC_v3 {
public:
    zkColorSolid_v3(zkColor const& color, zkFill_v3 const& background,
                    zkMetadata_v3 const& metadata);
    // The named colour of that index, opaque; an index of 144 or above is refused with
    // kIndexOutOfRange.
    zkColorSolid_v3(unsigned long index, zkFill_v3 const& background,
                    zkMetadata_v3 const& metadata);
    // The default colour (none defined) on a default background, then read from a
    // "solid_color" element.
    explicit zkColorSolid_v3(zkXMLNode const& node);
    zkColorSolid_v3(zkColorSolid_v3 const& other);
    zkColorSolid_v3& operator=(zkColorSolid_v3 const& other);
    ~zkColorSolid_v3() override;

    zkColorABC_v3* clone() const override;
    long getClassID() const override;
    // A defined colour with an alpha of at least 0.003.
    bool hasPaint() const override;

    zkColor const& getColor() const { return mColor; }

    // "color" replaces the colour, "opacity" scales its alpha; the last of each wins.
    void setUp(zkXMLNode const& node);

    bool operator==(zkColorSolid_v3 const& other) const;
    bool operator!=(zkColorSolid_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkColor mColor;
};

} // namespace zkGRAPH

#endif
