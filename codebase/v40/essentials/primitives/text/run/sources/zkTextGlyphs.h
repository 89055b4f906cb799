#ifndef ZK_TEXT_GLYPHS_H
#define ZK_TEXT_GLYPHS_H

#include <vector>

#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

// The glyphs of one line placed one by one: relative to the line's start, and once laid
// along a path also absolutely. Each list is set whole; the lists of placed glyphs may be
// shorter than the glyph list.
class zkTextGlyphs {
public:
    zkTextGlyphs();
    zkTextGlyphs(zkTextGlyphs const& other);
    zkTextGlyphs& operator=(zkTextGlyphs const& other);
    ~zkTextGlyphs();

    unsigned long getNumOfGlyphs() const { return mGlyphs.size(); }
    // The glyphs placed along a path.
    unsigned long getNumOfVisibleGlyphs() const { return mPositions.size(); }

    // An index past a list throws kIndexOutOfRange with the list's size and "index".
    zkString_v3 const& getGlyph(unsigned long index) const;
    zkRect2D const& getBounds(unsigned long index) const;
    zkPoint2D const& getRelativePosition(unsigned long index) const;
    zkPath2D const& getRelativeFrame(unsigned long index) const;
    zkPoint2D const& getPosition(unsigned long index) const;
    zkPath2D const& getFrame(unsigned long index) const;
    zkTransform2D const& getTransform(unsigned long index) const;

    void setGlyphs(std::vector<zkString_v3> const& glyphs);
    void setBounds(std::vector<zkRect2D> const& bounds);
    void setRelativePositions(std::vector<zkPoint2D> const& positions);
    void setRelativeFrames(std::vector<zkPath2D> const& frames);
    void setPositions(std::vector<zkPoint2D> const& positions);
    void setFrames(std::vector<zkPath2D> const& frames);
    void setTransforms(std::vector<zkTransform2D> const& transforms);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkString_v3> mGlyphs;
    std::vector<zkRect2D> mBounds;
    std::vector<zkPoint2D> mRelativePositions;
    std::vector<zkPath2D> mRelativeFrames;
    std::vector<zkPoint2D> mPositions;
    std::vector<zkPath2D> mFrames;
    std::vector<zkTransform2D> mTransforms;
};

} // namespace zkGRAPH

#endif
