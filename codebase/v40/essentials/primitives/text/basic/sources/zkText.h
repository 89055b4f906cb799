#ifndef ZK_TEXT_H
#define ZK_TEXT_H

#include <memory>
#include <vector>

#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTextLayoutABC.h"
#include "zkTextRun.h"

namespace zkGRAPH {

class zkXMLNode;

// A laid-out text: runs placed by one layout. Line bounds, base lines, run start points or
// glyph positions, the bounds before rotation, the turned frame and its bounds are computed
// on first demand and cached.
class zkText {
public:
    // Takes the layout: it is deleted with the text, also when building the text fails. A
    // null layout throws kNullPointer.
    zkText(zkTextRun const& run, zkTextLayoutABC* layout);
    zkText(std::vector<zkTextRun> const& runs, zkTextLayoutABC* layout);
    // No runs and no layout: the operations that need the layout throw kNullPointer.
    explicit zkText(zkXMLNode const& node);
    zkText(zkText const& other);
    zkText& operator=(zkText const& other);
    ~zkText();

    zkTextLayoutABC const* getLayout() const { return mLayout.get(); }
    unsigned long getNumOfRuns() const { return mRuns.size(); }
    zkTextRun const& getRun(unsigned long index) const;
    bool isEmpty() const;

    double getTextHeight() const;
    double adjust();
    bool truncate(double height);

    zkRect2D const& getLineBounds(unsigned long lineIndex) const;
    zkRect2D const& getNonRotatedBounds() const;
    zkRect2D const& getBounds() const;
    zkPath2D const& getFrame() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextLayoutABC const& layout(char const* function) const;
    void build();

    void calculateLineBounds() const;
    void calculateRelativeGlyphBounds() const;
    void calculateRelativeRunBounds() const;
    void askLayoutToAdjustAndTruncate() const;
    void calculateRelativeLineBounds() const;
    void calculateRelativeBaseLines() const;
    void calculateAbsoluteLineBounds() const;
    void calculateAbsoluteBaseLines() const;
    void calculateAbsoluteRunStartPoints() const;
    void calculateAbsoluteGlyphPositions() const;
    void calculateNonRotatedBounds() const;
    void calculateBounds() const;
    void setUpPivotPoint();

    // Calculating the bounds measures and places the runs, so they change with the caches.
    mutable std::vector<zkTextRun> mRuns;
    std::unique_ptr<zkTextLayoutABC> mLayout;
    mutable std::vector<zkRect2D> mLineBounds;
    mutable std::vector<double> mBaseLines;
    mutable bool mDoRecalcLineBounds;
    mutable zkRect2D mNonRotatedBounds;
    mutable bool mDoRecalcNonRotatedBounds;
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
    mutable zkPath2D mFrame;
};

} // namespace zkGRAPH

#endif
