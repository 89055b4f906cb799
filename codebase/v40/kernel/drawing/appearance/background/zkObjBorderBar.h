#ifndef ZK_OBJ_BORDER_BAR_H
#define ZK_OBJ_BORDER_BAR_H

#include "zkImage.h"
#include "zkObjGeo_ABC.h"
#include "zkTextRun.h"

namespace zkGRAPH {

// A bar along one side of a frame: its thickness, a title and an icon, each with a
// horizontal alignment. No markup gives it values and no device draws it yet.
class zkObjBorderBar : public zkObjGeo_ABC {
public:
    zkObjBorderBar(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    zkObjBorderBar(zkObjBorderBar const& other);
    zkObjBorderBar& operator=(zkObjBorderBar const& other);
    ~zkObjBorderBar() override;

    zkObjBorderBar* clone() const override;
    long getClassID() const override { return kBorderBar; }
    void output(zkTaskObjOutput& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;
    void setUp(zkXMLNode const&) {}

    double getHeight() const { return mMinimumHeight; }
    // Whoever builds a frame gives its bars their thickness.
    void setHeight(double height) { mMinimumHeight = height; }
    zkTextRun const& getTitle() const { return mTitle; }
    long getTitleAlignment() const { return mTitleAlignment; }
    zkImage const& getIcon() const { return mIcon; }
    long getIconAlignment() const { return mIconAlignment; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mMinimumHeight;
    zkTextRun mTitle;
    int32_t mTitleAlignment;
    zkImage mIcon;
    int32_t mIconAlignment;
};

} // namespace zkGRAPH

#endif
