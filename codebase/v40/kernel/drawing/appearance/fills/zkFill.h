#ifndef ZK_FILL_H
#define ZK_FILL_H

#include <memory>
#include <optional>

#include "zkAppearanceIdentity.h"
#include "zkColor.h"

namespace zkGRAPH {

class zkPaint_ABC;
class zkSize2D;

// How the inside of a drawing object is painted: a solid colour with an opacity, white and
// opaque unless told otherwise, and a paint drawn over it. With only a paint the paint is
// drawn alone; the fill's opacity never reaches the paint.
class zkFill {
public:
    static constexpr long kColorDefault = zkColor::kWhite;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;

    zkFill(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A fill of a colour and an opacity, with the default id of a "fill" element.
    zkFill(zkSettings const& settings, zkObjectCounter& counter, zkColor const& color,
           double opacity);
    zkFill(zkFill const& other);
    zkFill& operator=(zkFill const& other);
    ~zkFill();

    zkFill* clone() const;

    void setUp(zkXMLNode const& node);
    // An element of no paint kind leaves the fill without a paint.
    void setPaint(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }

    // A colour is given, or no paint is.
    bool useSolidColor() const;
    // The colour, or white, with the opacity replacing its alpha.
    zkColor getSolidColor() const;
    bool hasPaint() const { return mPaint != nullptr; }
    // kNullPointer without a paint.
    zkPaint_ABC const& getPaint() const;

    // The paint's reference size, as its kind takes it; nothing without a paint.
    void setRefSize(zkSize2D const& size);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    std::optional<zkColor> mColor;
    std::optional<double> mOpacity;
    std::unique_ptr<zkPaint_ABC> mPaint;
};

} // namespace zkGRAPH

#endif
