#ifndef ZK_MARKER_TEXT_H
#define ZK_MARKER_TEXT_H

#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkMarker_ABC.h"
#include "zkOrientation.h"

namespace zkGRAPH {

// A marker made of a text in a font; the font starts from the text settings. Nothing draws
// the text, so it answers empty paths.
class zkMarkerText : public zkMarker_ABC {
public:
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;

    zkMarkerText(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerText(zkMarkerText const& other);
    zkMarkerText& operator=(zkMarkerText const& other);
    ~zkMarkerText() override;

    zkMarkerText* clone() const override;
    long getClassID() const override { return kText; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    zkString_v3 const& getText() const { return mText; }
    zkFontFamily const& getFontFamily() const { return mFontFamily; }
    zkFontSize const& getFontSize() const { return mFontSize; }
    zkFontStyle const& getFontStyle() const { return mFontStyle; }
    zkOrientation const& getOrientation() const { return mOrientation; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mText;
    zkFontFamily mFontFamily;
    zkFontSize mFontSize;
    zkFontStyle mFontStyle;
    zkOrientation mOrientation;
};

} // namespace zkGRAPH

#endif
