#ifndef ZK_STROKE_H
#define ZK_STROKE_H

#include <cstdint>
#include <memory>
#include <optional>

#include "zkAppearanceIdentity.h"
#include "zkColor.h"
#include "zkLength.h"
#include "zkReferenceSize2D.h"

namespace zkGRAPH {

class zkDashStyle;
class zkPaint_ABC;
class zkPath2D;
class zkPen_ABC;
class zkSize2D;

// How the outline of a drawing object is painted: its thickness, where the line lies on the
// outline, a colour and opacity or a paint (both when both are given: the colour first), a
// pen for its ends, corners or what it draws along the line, and a dash style. Its
// constants are the cap, join and miter-limit values its pens read.
class zkStroke {
public:
    static constexpr double kThicknessLengthDefault = 1.0;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kUnitNumber;

    static constexpr int32_t kAlignAutomatic = 0;
    static constexpr int32_t kAlignIn = 1;
    static constexpr int32_t kAlignMid = 2;
    static constexpr int32_t kAlignOut = 3;
    static constexpr int32_t kNumOfAlignConst = 4;
    static constexpr int32_t kAlignDefault = kAlignAutomatic;
    static constexpr char const* kAlignNames[kNumOfAlignConst] = {"auto", "in", "mid", "out"};

    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;

    // A pen's own cap outline; it has no name, the markup gives it by its element.
    static constexpr int32_t kLineCapCustom = -1;
    static constexpr int32_t kLineCapAutomatic = 0;
    static constexpr int32_t kLineCapFlat = 1;
    static constexpr int32_t kLineCapSquare = 2;
    static constexpr int32_t kLineCapRound = 3;
    static constexpr int32_t kLineCapTriangle = 4;
    static constexpr int32_t kLineCapAnchorSquare = 5;
    static constexpr int32_t kLineCapAnchorRound = 6;
    static constexpr int32_t kLineCapAnchorDiamond = 7;
    static constexpr int32_t kLineCapAnchorArrow = 8;
    static constexpr int32_t kNumOfLineCapConst = 9;
    static constexpr char const* kLineCapNames[kNumOfLineCapConst] = {
        "auto", "flat", "square", "round", "triangle", "anchorsquare", "anchorround",
        "anchordiamond", "anchorarrow"};
    static constexpr int32_t kLineJoinAutomatic = 0;
    static constexpr int32_t kLineJoinMiter = 1;
    static constexpr int32_t kLineJoinRound = 2;
    static constexpr int32_t kLineJoinBevel = 3;
    static constexpr int32_t kNumOfLineJoinConst = 4;
    static constexpr char const* kLineJoinNames[kNumOfLineJoinConst] = {"auto", "miter", "round",
                                                                        "bevel"};
    static constexpr double kMiterLimitMin = 1.0;
    static constexpr double kMiterLimitMax = 100.0;
    static constexpr double kMiterLimit = 10.0;

    static constexpr int32_t cLineCapAutomatic() { return kLineCapAutomatic; }
    static constexpr int32_t cLineJoinAutomatic() { return kLineJoinAutomatic; }
    static constexpr double cMiterLimit() { return kMiterLimit; }

    // Percentages resolve against a zero size until one is set.
    zkStroke(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A stroke of given values, with the default id of a "stroke" element.
    zkStroke(zkSettings const& settings, zkObjectCounter& counter, zkLength const& thickness,
             int32_t align, zkColor const& color, double opacity);
    zkStroke(zkStroke const& other);
    zkStroke& operator=(zkStroke const& other);
    ~zkStroke();

    zkStroke* clone() const;

    void setUp(zkXMLNode const& node);
    // Each replaces its part; an element of no such kind leaves the part absent.
    void setPen(zkXMLNode const& node);
    void setPaint(zkXMLNode const& node);
    void setDashing(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    long getAlign() const { return mAlign; }
    // In user units; a percentage of the reference size's normalised diagonal.
    double getThickness() const { return mThickness.getLength(getRefLength()); }
    double getRefLength() const { return mRefSize.getLength(); }
    double getRefLengthX() const { return mRefSize.getLengthX(); }
    double getRefLengthY() const { return mRefSize.getLengthY(); }

    bool hasPaint() const { return mPaint != nullptr; }
    bool hasPen() const { return mPen != nullptr; }
    bool hasDashing() const { return mDashing != nullptr; }
    // kNullPointer without the part.
    zkPaint_ABC const& getPaint() const;
    zkPen_ABC const& getPen() const;
    zkDashStyle const& getDashing() const;
    bool isDashed() const;

    // A colour is given, or no paint is.
    bool useSolidColor() const;
    // The colour, or black, with the opacity replacing its alpha.
    zkColor getSolidColor() const;

    // The size reaches the paint, the pen and the dash style, each as its kind takes it.
    void setRefSize(zkSize2D const& size);

    // The path scaled about the centre of its bounds so that a centred stroke lies inside
    // ("in": the bounds grow by the thickness) or outside ("out": they shrink by it); a
    // dimension no wider than the thickness stays as it is.
    zkPath2D alignPath(zkPath2D const& path) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    zkLength mThickness;
    int32_t mAlign;
    std::optional<zkColor> mColor;
    std::optional<double> mOpacity;
    std::unique_ptr<zkPaint_ABC> mPaint;
    std::unique_ptr<zkPen_ABC> mPen;
    std::unique_ptr<zkDashStyle> mDashing;
    zkReferenceSize2D mRefSize;
};

} // namespace zkGRAPH

#endif
