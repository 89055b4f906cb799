#ifndef ZK_TEXT_PAINT_H
#define ZK_TEXT_PAINT_H

#include <bitset>
#include <map>
#include <memory>

#include "zkPaint_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The paints of a run keyed by what they paint (glyph fill, border, background), with a
// change flag per attribute against a compared text paint.
class zkTextPaint {
public:
    // The fill is opaque black.
    zkTextPaint();
    explicit zkTextPaint(zkPaint_v3 const& fill);
    zkTextPaint(zkPaint_v3 const& fill, zkPaint_v3 const& border);
    zkTextPaint(zkPaint_v3 const& fill, zkPaint_v3 const& border, zkPaint_v3 const& background);
    zkTextPaint(zkTextPaint const& other);
    zkTextPaint& operator=(zkTextPaint const& other);
    ~zkTextPaint();

    // Stores a copy under the id; the change flags stay as they are.
    void setPaint(zkPaint_v3 const& paint, unsigned long attributeID);

    // A missing entry throws kIndexOutOfRange; ask the has... operations first.
    zkPaint_v3 const& getFillPaint() const;
    zkPaint_v3 const& getBorderPaint() const;
    zkPaint_v3 const& getBackgroundPaint() const;

    bool hasFillPaint() const;
    bool hasBorderPaint() const;
    bool hasBackgroundPaint() const;
    bool hasFillColorSolid() const;
    bool hasBorderColorSolid() const;
    bool hasFillColorGradient() const;
    bool hasBorderColorGradient() const;

    // Text effects have no model yet: always empty.
    zkPaint_v3 const* getEffects() const { return mEffects.get(); }
    bool hasEffects() const { return false; }

    // An id above 3 throws std::out_of_range.
    bool hasChanged(unsigned long attributeID) const;
    // Fill, border and background against the other paint; the effects flag stays.
    void markChanges(zkTextPaint const& other);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static constexpr std::size_t kNumOfFlags = 4;

    zkPaint_v3 const* findPaint(unsigned long attributeID) const;
    zkPaint_v3 const& getPaint(unsigned long attributeID, unsigned long line,
                               char const* function) const;
    bool hasPaintOf(unsigned long attributeID) const;
    bool hasClassOf(unsigned long attributeID, long first, long last) const;

    std::map<unsigned long, zkPaint_v3> mPaints;
    std::shared_ptr<zkPaint_v3> mEffects;
    std::bitset<kNumOfFlags> mChangedFlags;
};

} // namespace zkGRAPH

#endif
