/*
 * Declares a marker that carries only a source text beyond its base and fulfils the drawing
 * interface with empty paths.
 */
#ifndef ZK_MARKER_IMAGE_H
#define ZK_MARKER_IMAGE_H

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A marker that names an image. Nothing opens the image, so it answers empty paths and
// draws nothing.
class zkMarkerImage : public zkMarker_ABC {
public:
    zkMarkerImage(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerImage(zkMarkerImage const& other);
    zkMarkerImage& operator=(zkMarkerImage const& other);
    ~zkMarkerImage() override;

    // The caller owns the returned copy, which has its own source text.
    zkMarkerImage* clone() const override;
    long getClassID() const override { return kImage; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    // Returns a reference into the marker: it must not outlive the marker, and a later setUp or
    // assignment can change the text behind it.
    zkString_v3 const& getSource() const { return mSource; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mSource;
};

} // namespace zkGRAPH

#endif
