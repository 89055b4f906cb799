#ifndef ZK_PATTERN_SYMBOL_ITEM_V3_H
#define ZK_PATTERN_SYMBOL_ITEM_V3_H

#include "zkFill_v3.h"
#include "zkPath2D.h"
#include "zkStroke_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// One shape of a symbol with its own fill and stroke.
class zkPatternSymbolItem_v3 {
public:
    zkPatternSymbolItem_v3();
    explicit zkPatternSymbolItem_v3(zkXMLNode const& node);
    zkPatternSymbolItem_v3(zkPath2D const& path, zkFill_v3 const& fill,
                           zkStroke_v3 const& stroke);
    zkPatternSymbolItem_v3(unsigned long index, zkFill_v3 const& fill, zkStroke_v3 const& stroke);
    zkPatternSymbolItem_v3(zkPatternSymbolItem_v3 const& other);
    zkPatternSymbolItem_v3& operator=(zkPatternSymbolItem_v3 const& other);
    ~zkPatternSymbolItem_v3();

    zkPath2D const& getSymbolPath() const { return mSymbolPath; }
    zkFill_v3 const& getFill() const { return mFill; }
    zkStroke_v3 const& getStroke() const { return mStroke; }

    // The predefined shapes 1 to 5 in an 8 x 8 box: bullet, square, diamond, triangles.
    static zkPath2D getPredefinedSymbolPath(unsigned long index);
    void setUp(zkXMLNode const& node);

    // Symbol items are never compared: two of them are always different.
    bool operator==(zkPatternSymbolItem_v3 const&) const { return false; }
    bool operator!=(zkPatternSymbolItem_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mSymbolPath;
    zkFill_v3 mFill;
    zkStroke_v3 mStroke;
};

} // namespace zkGRAPH

#endif
