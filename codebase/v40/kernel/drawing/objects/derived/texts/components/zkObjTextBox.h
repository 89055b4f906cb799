#ifndef ZK_OBJ_TEXT_BOX_H
#define ZK_OBJ_TEXT_BOX_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkLength.h"
#include "zkObjGeo_ABC.h"
#include "zkTextFrame.h"

namespace zkGRAPH {

// One box of a text flow: a position, a size and an alignment, by default the whole
// reference box. Nothing lays text into it yet, so it draws nothing and its bounds stay
// empty; its resolved rectangle and alignment are at hand.
class zkObjTextBox : public zkObjGeo_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 1.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitPercent;
    static constexpr double kHeightLengthDefault = 1.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitPercent;
    static constexpr int32_t kAlignXDefault = zkAlignment2D::cLeft();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cTop();

    zkObjTextBox(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                 zkXMLNode const& node);
    zkObjTextBox(zkObjTextBox const& other);
    zkObjTextBox& operator=(zkObjTextBox const& other);
    ~zkObjTextBox() override;

    zkObjTextBox* clone() const override;
    long getClassID() const override { return kTextBox; }
    void output(zkTaskObjOutput& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    // The frame's attributes, a later one replacing the earlier.
    void setUp(zkXMLNode const& node);

    // Points: x and width against the reference width, y and height against its height.
    double getX() const { return mFrame.getX().getLength(getRefLengthX()); }
    double getY() const { return mFrame.getY().getLength(getRefLengthY()); }
    double getWidth() const { return mFrame.getWidth().getLength(getRefLengthX()); }
    double getHeight() const { return mFrame.getHeight().getLength(getRefLengthY()); }
    long getAlignX() const { return mFrame.getAlignX(); }
    long getAlignY() const { return mFrame.getAlignY(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextFrame mFrame;
};

} // namespace zkGRAPH

#endif
