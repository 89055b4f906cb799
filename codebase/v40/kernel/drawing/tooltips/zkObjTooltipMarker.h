#ifndef ZK_OBJ_TOOLTIP_MARKER_H
#define ZK_OBJ_TOOLTIP_MARKER_H

#include <memory>

#include "zkLength.h"
#include "zkObj_ABC.h"

namespace zkGRAPH {

class zkMarker_ABC;

// The marker drawn at a tooltip's anchor: one marker shape and its size, its colours from
// the parts every drawing object reads. A relative size resolves against the diagonal of the
// reference size over the square root of 2, so a square of side s gives s.
class zkObjTooltipMarker : public zkObj_ABC {
public:
    static constexpr double kSizeLengthDefault = 0.0;
    static constexpr long kSizeTypeDefault = zkLength::kUnitNumber;

    zkObjTooltipMarker(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node);
    zkObjTooltipMarker(zkObjTooltipMarker const& other);
    zkObjTooltipMarker& operator=(zkObjTooltipMarker const& other);
    ~zkObjTooltipMarker() override;

    zkObjTooltipMarker* clone() const override;
    long getClassID() const override { return kTooltipMarker; }

    // "size", then the marker-shape child; the other children are the base's.
    void setUp(zkXMLNode const& node);
    void setMarker(zkXMLNode const& node);

    double getSize() const { return mSize.getLength(mRefLength); }
    void setRefSize(zkSize2D const& size);
    bool hasMarker() const { return mMarker != nullptr; }
    // kNullPointer without a shape.
    zkMarker_ABC const& getMarker() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mSize;
    std::unique_ptr<zkMarker_ABC> mMarker;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
