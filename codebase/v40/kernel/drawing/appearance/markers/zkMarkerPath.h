#ifndef ZK_MARKER_PATH_H
#define ZK_MARKER_PATH_H

#include "zkLength.h"
#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A marker drawn from path data: scaled to fit the diameter with its aspect kept, its
// reference point on the marker's position.
class zkMarkerPath : public zkMarker_ABC {
public:
    static constexpr double kRefXLengthDefault = 0.0;
    static constexpr double kRefXLengthMin = -100000.0;
    static constexpr double kRefXLengthMax = 100000.0;
    static constexpr long kRefXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRefYLengthDefault = 0.0;
    static constexpr double kRefYLengthMin = -100000.0;
    static constexpr double kRefYLengthMax = 100000.0;
    static constexpr long kRefYTypeDefault = zkLength::kUnitNumber;

    zkMarkerPath(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerPath(zkMarkerPath const& other);
    zkMarkerPath& operator=(zkMarkerPath const& other);
    ~zkMarkerPath() override;

    zkMarkerPath* clone() const override;
    long getClassID() const override { return kPath; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    zkPath2D const& getPath() const { return mPath; }
    double getRefX() const;
    double getRefY() const;
    // The placed path; a path without extent (empty, or a single point) comes back as it is.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mPath;
    zkLength mRefX;
    zkLength mRefY;
};

} // namespace zkGRAPH

#endif
