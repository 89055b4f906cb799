/*
 * Declares a marker that holds a reference string and a point given as two lengths. setUp fills
 * them from XML, and the getters hand back the string as stored and the coordinates as resolved
 * numbers.
 */
#ifndef ZK_MARKER_SYMBOL_H
#define ZK_MARKER_SYMBOL_H

#include "zkLength.h"
#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A marker that names a symbol definition and its reference point. Nothing resolves the
// reference, so it answers empty paths and draws nothing.
class zkMarkerSymbol : public zkMarker_ABC {
public:
    static constexpr double kRefXLengthDefault = 0.0;
    static constexpr double kRefXLengthMin = -100000.0;
    static constexpr double kRefXLengthMax = 100000.0;
    // Goes together with kRefXLengthDefault: the constructor builds the initial length from the
    // pair, so a change of unit changes what the default 0 is measured in.
    static constexpr long kRefXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRefYLengthDefault = 0.0;
    static constexpr double kRefYLengthMin = -100000.0;
    static constexpr double kRefYLengthMax = 100000.0;
    static constexpr long kRefYTypeDefault = zkLength::kUnitNumber;

    zkMarkerSymbol(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerSymbol(zkMarkerSymbol const& other);
    zkMarkerSymbol& operator=(zkMarkerSymbol const& other);
    ~zkMarkerSymbol() override;

    zkMarkerSymbol* clone() const override;
    long getClassID() const override { return kSymbol; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    // Refers to the marker's own string, so it must not outlive the marker, and a later setUp or
    // assignment can change it.
    zkString_v3 const& getHRef() const { return mHRef; }
    double getRefX() const;
    double getRefY() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mHRef;
    // Kept with its unit; getRefX resolves it.
    zkLength mRefX;
    zkLength mRefY;
};

} // namespace zkGRAPH

#endif
