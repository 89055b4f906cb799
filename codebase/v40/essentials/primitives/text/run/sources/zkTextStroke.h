#ifndef ZK_TEXT_STROKE_H
#define ZK_TEXT_STROKE_H

#include <bitset>
#include <map>

#include "zkStroke_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The stroke of a run's glyph border, with one change flag.
class zkTextStroke {
public:
    // No border stroke.
    zkTextStroke();
    explicit zkTextStroke(zkStroke_v3 const& border);
    zkTextStroke(zkTextStroke const& other);
    zkTextStroke& operator=(zkTextStroke const& other);
    ~zkTextStroke();

    // Replaces or adds the entry; the change flag stays.
    void setStroke(zkStroke_v3 const& stroke, unsigned long attributeID);

    // The entry exists (what it strokes is not examined).
    bool hasBorderStroke() const;
    // A missing entry throws kIndexOutOfRange.
    zkStroke_v3 const& getBorderStroke() const;

    // Any id but 0 throws std::out_of_range.
    bool hasChanged(unsigned long attributeID) const;
    // Sets the flag when exactly one side has a border stroke; strokes are not compared.
    void markChanges(zkTextStroke const& other);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::map<unsigned long, zkStroke_v3> mStrokes;
    std::bitset<1> mChangedFlags;
};

} // namespace zkGRAPH

#endif
