#ifndef ZK_MARGIN_2D_H
#define ZK_MARGIN_2D_H

#include "zkRange_OLD.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The four margins of a box, either lengths or fractions of a reference length given
// when a margin is asked for; each computed side is trimmed by its optional range.
class zkMargin2D {
public:
    zkMargin2D();
    zkMargin2D(double margin, bool isAbsolute);
    zkMargin2D(double horizontal, double vertical, bool isAbsolute);
    zkMargin2D(double left, double top, double right, double bottom, bool isAbsolute);
    zkMargin2D(zkMargin2D const& other) = default;
    zkMargin2D& operator=(zkMargin2D const& other);
    ~zkMargin2D() = default;

    zkMargin2D& scale(double sx, double sy);
    void setMarginMin(double minimum);
    void setMarginMax(double maximum);
    void setMarginRange(double minimum, double maximum);

    double getLeftMargin(double ref) const;
    double getTopMargin(double ref) const;
    double getRightMargin(double ref) const;
    double getBottomMargin(double ref) const;
    double getLeftMargin() const;
    double getTopMargin() const;
    double getRightMargin() const;
    double getBottomMargin() const;

    bool operator==(zkMargin2D const& other) const;
    bool operator!=(zkMargin2D const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double resolve(double value, double ref, zkRange_OLD const& range) const;

    bool mIsAbsolute;
    double mLeft;
    double mTop;
    double mRight;
    double mBottom;
    zkRange_OLD mLeftRange;
    zkRange_OLD mTopRange;
    zkRange_OLD mRightRange;
    zkRange_OLD mBottomRange;
};

} // namespace zkGRAPH

#endif
