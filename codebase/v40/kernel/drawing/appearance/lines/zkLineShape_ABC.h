#ifndef ZK_LINE_SHAPE_ABC_H
#define ZK_LINE_SHAPE_ABC_H

#include <cstdint>

#include "zkAppearanceIdentity.h"

namespace zkGRAPH {

// How a line through a series of points joins them: with jumps, with steps, straight or
// smoothed. The kinds are values only, told apart by their class ids.
class zkLineShape_ABC {
public:
    static constexpr int32_t kJump = 1;
    static constexpr int32_t kStep = 2;
    static constexpr int32_t kPoly = 3;
    static constexpr int32_t kSmooth = 4;

    virtual ~zkLineShape_ABC();

    virtual zkLineShape_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkLineShape_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this shape's settings
    // and counter.
    zkLineShape_ABC(zkLineShape_ABC const& other) = default;
    zkLineShape_ABC& operator=(zkLineShape_ABC const& other) = default;

    // The dump of a kind without values of its own: its class frame around the base's.
    zkString_v3 serializeKind(char const* file, long target, long what, long levels,
                              long indent, zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
};

} // namespace zkGRAPH

#endif
