/*
 * Measures and places a text made of runs under one owned layout. Results are cached behind three
 * recalculation flags that build on each other: the bounds and frame need the non-rotated bounds,
 * which need the line bounds, so a getter whose flag is set pulls the earlier stages in first. The
 * measuring methods are const but write the cached members and the runs themselves. Construction
 * from runs goes through the whole chain once and then gives a rotating layout its pivot.
 */
#include "zkText.h"

#include <stdexcept>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextConstants.h"
#include "zkTextDumpLists.h"
#include "zkTextLayoutPath.h"
#include "zkTextListIndex.h"

namespace zkGRAPH {

namespace {

// The line number comes from the caller, so the exception names the place of the failed check and
// not this helper. Being noreturn, it lets a caller use the layout right after the check.
[[noreturn]] void throwNoLayout(unsigned long line, char const* function)
{
    throw zkException(zkErrorConstants::kNullPointer, line, function, __FILE__, zkDictionary());
}

// A null layout stays null in the copy, so a text without a layout can be copied too.
std::unique_ptr<zkTextLayoutABC> cloneOf(std::unique_ptr<zkTextLayoutABC> const& layout)
{
    return std::unique_ptr<zkTextLayoutABC>(layout ? layout->clone() : nullptr);
}

// Where a line of width w starts on a path of length L with the offset h.
double lineStartX(long hAlignment, double length, double width, double offset)
{
    // With length 100, width 30 and offset 10, right alignment starts the line at 60, centring at
    // 35 and the remaining case at 10. Centring ignores the offset, and a line wider than the path
    // gets a negative start: width 120 centred gives -10.
    if (hAlignment == zkTextConstants::kHAlignRight)
        return length - width - offset;
    if (hAlignment == zkTextConstants::kHAlignCenter)
        return (length - width) * 0.5;
    return offset;
}

} // namespace

zkText::zkText(zkTextRun const& run, zkTextLayoutABC* layout)
    : zkText(std::vector<zkTextRun>{run}, layout)
{
}

zkText::zkText(std::vector<zkTextRun> const& runs, zkTextLayoutABC* layout)
    : mRuns(), mLayout(layout), mLineBounds(), mBaseLines(), mDoRecalcLineBounds(true),
      mNonRotatedBounds(), mDoRecalcNonRotatedBounds(true), mBounds(), mDoRecalcBounds(true),
      mFrame(zkPath2D::kFillRuleNonZero)
{
    // The layout is owned from here on, so a failure below deletes it with the members.
    if (!mLayout)
        throwNoLayout(__LINE__, "zkText");
    // Copied here and not in the initializer list, where a failing copy could come before mLayout
    // owns the pointer.
    mRuns = runs;
    build();
}

zkText::zkText(zkXMLNode const&)
    : mRuns(), mLayout(), mLineBounds(), mBaseLines(), mDoRecalcLineBounds(true),
      mNonRotatedBounds(), mDoRecalcNonRotatedBounds(true), mBounds(), mDoRecalcBounds(true),
      mFrame(zkPath2D::kFillRuleNonZero)
{
}

// The cached results are copied together with their flags, so the copy need not measure again. The
// layout is cloned, because each text owns its own and setUpPivotPoint changes it.
zkText::zkText(zkText const& other)
    : mRuns(other.mRuns), mLayout(cloneOf(other.mLayout)), mLineBounds(other.mLineBounds),
      mBaseLines(other.mBaseLines), mDoRecalcLineBounds(other.mDoRecalcLineBounds),
      mNonRotatedBounds(other.mNonRotatedBounds),
      mDoRecalcNonRotatedBounds(other.mDoRecalcNonRotatedBounds), mBounds(other.mBounds),
      mDoRecalcBounds(other.mDoRecalcBounds), mFrame(other.mFrame)
{
}

zkText& zkText::operator=(zkText const& other)
{
    if (this != &other) {
        // Copying the runs and cloning the layout happen in the temporary, so a failure there
        // leaves this text unchanged. After the swaps the temporary holds the old runs and layout
        // and frees them.
        zkText copy(other);
        mRuns.swap(copy.mRuns);
        mLayout.swap(copy.mLayout);
        mLineBounds.swap(copy.mLineBounds);
        mBaseLines.swap(copy.mBaseLines);
        mDoRecalcLineBounds = copy.mDoRecalcLineBounds;
        mNonRotatedBounds = copy.mNonRotatedBounds;
        mDoRecalcNonRotatedBounds = copy.mDoRecalcNonRotatedBounds;
        mBounds = copy.mBounds;
        mDoRecalcBounds = copy.mDoRecalcBounds;
        mFrame = copy.mFrame;
    }
    return *this;
}

zkText::~zkText() = default;

// calculateBounds has to come first: it throws when there is no layout, whereas setUpPivotPoint
// uses mLayout unchecked.
void zkText::build()
{
    calculateBounds();
    setUpPivotPoint();
}

// The checked way to the layout; the function name ends up in the exception. Helpers that use
// mLayout directly rely on a caller having come through here.
zkTextLayoutABC const& zkText::layout(char const* function) const
{
    if (!mLayout)
        throwNoLayout(__LINE__, function);
    return *mLayout;
}

zkTextRun const& zkText::getRun(unsigned long index) const
{
    return zkTextListIndex::at(mRuns, index, "mRuns.size()", "index", __LINE__, "getRun",
                               __FILE__);
}

// True as well for a text without runs.
bool zkText::isEmpty() const
{
    for (zkTextRun const& run : mRuns)
        if (!run.isOutStringEmpty())
            return false;
    return true;
}

double zkText::getTextHeight() const
{
    (void)layout("getTextHeight").getNumOfParagraphStyles();
    return 0.0;
}

double zkText::adjust()
{
    (void)layout("adjust").doAdjust();
    return 0.0;
}

bool zkText::truncate(double height)
{
    return layout("truncate").doTruncate(height);
}

zkRect2D const& zkText::getLineBounds(unsigned long lineIndex) const
{
    if (mDoRecalcLineBounds) {
        // calculateLineBounds clears its flag as its last step, so after a failure the flag is
        // still set and the next call measures again.
        try {
            calculateLineBounds();
        } catch (std::out_of_range const&) {
            // A run without lines cannot be measured: report it as the index it asked for.
            zkDictionary info;
            // This is the size at the moment of failure; the list may be only partly filled by
            // then.
            info.addProperty(zkString_v3("mLineBounds.size()"),
                             static_cast<unsigned long>(mLineBounds.size()));
            info.addProperty(zkString_v3("lineIndex"), lineIndex);
            throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getLineBounds",
                              __FILE__, info);
        }
    }
    return zkTextListIndex::at(mLineBounds, lineIndex, "mLineBounds.size()", "lineIndex",
                               __LINE__, "getLineBounds", __FILE__);
}

zkRect2D const& zkText::getNonRotatedBounds() const
{
    if (mDoRecalcNonRotatedBounds)
        calculateNonRotatedBounds();
    return mNonRotatedBounds;
}

zkRect2D const& zkText::getBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

zkPath2D const& zkText::getFrame() const
{
    // The frame has no flag of its own, since calculateBounds makes it and mBounds together.
    if (mDoRecalcBounds)
        calculateBounds();
    return mFrame;
}

void zkText::calculateLineBounds() const
{
    // The order matters: runs are measured, adjusted and truncated before lines are put together
    // from them, base lines are derived from the finished lines, and positions come last. An
    // unlisted layout class computes nothing but still counts as measured.
    switch (layout("calculateLineBounds").getClassID()) {
    case zkTextLayoutABC::kTextLayoutAnchor:
    case zkTextLayoutABC::kTextLayoutBox:
        calculateRelativeRunBounds();
        calculateRelativeLineBounds();
        calculateRelativeBaseLines();
        calculateAbsoluteLineBounds();
        calculateAbsoluteBaseLines();
        calculateAbsoluteRunStartPoints();
        break;
    case zkTextLayoutABC::kTextLayoutPath:
        calculateRelativeGlyphBounds();
        calculateRelativeLineBounds();
        calculateRelativeBaseLines();
        calculateAbsoluteGlyphPositions();
        break;
    default:
        break;
    }
    mDoRecalcLineBounds = false;
}

// Runs after the runs are measured and before lines are built, so the line bounds take in whatever
// adjusting or truncating changed.
void zkText::askLayoutToAdjustAndTruncate() const
{
    if (mLayout->doAdjust())
        for (zkTextRun& run : mRuns)
            run.adjustText(mLayout.get(), 0.0);
    if (mLayout->doTruncate(0.0))
        for (zkTextRun& run : mRuns)
            run.truncateText(mLayout.get(), 0.0);
}

void zkText::calculateRelativeGlyphBounds() const
{
    for (zkTextRun& run : mRuns) {
        // The setting stays on the run, so a later pass through calculateRelativeRunBounds would
        // also measure it by glyphs.
        run.setDoSplitIntoGlyphs(true);
        run.calculateRelativeGlyphBounds();
    }
    askLayoutToAdjustAndTruncate();
}

void zkText::calculateRelativeRunBounds() const
{
    for (zkTextRun& run : mRuns) {
        if (run.getDoSplitIntoGlyphs())
            run.calculateRelativeGlyphBounds();
        else
            run.calculateRelativeBounds();
    }
    askLayoutToAdjustAndTruncate();
}

void zkText::calculateRelativeLineBounds() const
{
    mLineBounds.clear();
    zkRect2D current;
    double x = 0.0;
    for (std::size_t i = 0; i < mRuns.size(); ++i) {
        zkTextRun const& run = mRuns[i];
        unsigned long const breaks = run.getNumOfOutLineBreaks();
        zkRect2D last = run.getLineBounds(0);
        last.translate(x, 0.0);
        current.merge(last);
        for (unsigned long k = 1; k <= breaks; ++k) {
            mLineBounds.push_back(current);
            last = run.getLineBounds(k);
            current = last;
        }
        // After a break the next run starts behind this run's last line only, so the width
        // gathered on the earlier line is dropped.
        if (breaks > 0)
            x = 0.0;
        if (i + 1 < mRuns.size())
            x += last.getWidth();
    }
    // The last line has no break to close it. A text without runs still gets this one entry.
    mLineBounds.push_back(current);
}

void zkText::calculateRelativeBaseLines() const
{
    mBaseLines.resize(mLineBounds.size());
    // The distance from the line's top down to its origin: a top of -12 gives 12.
    for (std::size_t i = 0; i < mLineBounds.size(); ++i)
        mBaseLines[i] = -mLineBounds[i].getTop();
}

void zkText::calculateAbsoluteLineBounds() const
{
    // The layout's anchor, alignments and boxes are not applied yet: the line bounds stay
    // relative to each line's start.
    if (!mLineBounds.empty()) {
        (void)mLayout->getClassID();
        (void)mLayout->getNumOfParagraphStyles();
    }
}

void zkText::calculateAbsoluteBaseLines() const
{
    for (std::size_t i = 0; i < mBaseLines.size(); ++i)
        mBaseLines[i] += mLineBounds[i].getTop();
}

void zkText::calculateAbsoluteRunStartPoints() const
{
    if (mLineBounds.empty() || mBaseLines.empty())
        return;
    double x = mLineBounds[0].getLeft();
    double y = mBaseLines[0];
    std::size_t line = 0;
    for (std::size_t i = 0; i < mRuns.size(); ++i) {
        zkTextRun& run = mRuns[i];
        unsigned long const breaks = run.getNumOfOutLineBreaks();
        run.setStartPoint(0, zkPoint2D(x, y));
        for (unsigned long k = 1; k <= breaks; ++k) {
            ++line;
            x = mLineBounds[line].getLeft();
            y = mBaseLines[line];
            run.setStartPoint(k, zkPoint2D(x, y));
        }
        if (i + 1 < mRuns.size())
            x += run.getLineBounds(breaks).getWidth();
    }
}

void zkText::calculateAbsoluteGlyphPositions() const
{
    if (mLineBounds.empty())
        return;
    // The cast holds because calculateLineBounds comes here only for the path layout class.
    zkTextLayoutPath const& path = static_cast<zkTextLayoutPath const&>(*mLayout);
    double const length = path.getPath().getLength();
    double const hOffset = path.getHOffset();
    // An offset beyond the end of the path leaves no room for text, so no glyph is placed.
    if (hOffset > length)
        return;
    double const vOffset = path.getVOffset();
    (void)path.getNumOfParagraphStyles();
    long const hAlignment = path.getHAlignment();
    long const vAlignment = path.getVAlignment();
    double x = lineStartX(hAlignment, length, mLineBounds[0].getWidth(), hOffset);
    double y = vAlignment == zkTextConstants::kVAlignTop ? vOffset + mLineBounds[0].getTop()
                                                         : vOffset;
    std::size_t line = 0;
    for (zkTextRun& run : mRuns) {
        // A true result ends the placing for the whole text; the runs that follow are not placed.
        if (run.calculateAbsoluteGlyphBounds(path.getPath(), zkPoint2D(x, y), 0.0))
            return;
        unsigned long const breaks = run.getNumOfOutLineBreaks();
        for (unsigned long k = 1; k <= breaks; ++k) {
            ++line;
            x = lineStartX(hAlignment, length, mLineBounds[line].getWidth(), hOffset);
            y = mBaseLines[line];
            if (run.calculateAbsoluteGlyphBounds(path.getPath(), zkPoint2D(x, y), 0.0))
                break;
        }
    }
}

void zkText::calculateNonRotatedBounds() const
{
    if (mDoRecalcLineBounds)
        calculateLineBounds();
    // Merging only widens a rectangle, so the old extent has to go first or a text that shrank
    // would keep it.
    mNonRotatedBounds.reset();
    for (zkRect2D const& bounds : mLineBounds)
        mNonRotatedBounds.merge(bounds);
    mDoRecalcNonRotatedBounds = false;
}

void zkText::calculateBounds() const
{
    if (mDoRecalcNonRotatedBounds)
        calculateNonRotatedBounds();
    // The frame is the non-rotated rectangle, turned if the layout rotates; mBounds is then the
    // upright box around it. A 40 by 20 text turned by 90 degrees has bounds 20 by 40.
    mFrame.reset();
    mFrame.addRect(mNonRotatedBounds);
    zkTextLayoutABC const& textLayout = layout("calculateBounds");
    if (textLayout.doRotate())
        mFrame.transform(textLayout.getRotation().getTransform());
    mBounds = mFrame.getBounds();
    mDoRecalcBounds = false;
}

void zkText::setUpPivotPoint()
{
    if (!mLayout->doRotate())
        return;
    if (mDoRecalcNonRotatedBounds)
        calculateNonRotatedBounds();
    // The pivot is the middle of the text before rotation: bounds from (0, 0) to (40, 20) give
    // (20, 10).
    mLayout->setPivotPoint(mNonRotatedBounds.getMidPoint());
}

zkString_v3 zkText::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    // Every nested object gets one level less, and zero ends the descent with an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // The cached values are written as they stand, without measuring first; the flags beside them
    // tell whether they are current.
    if (writer.doAddVariables()) {
        zkTextDumpLists::addRects(writer, out, "std::vector<zkRect2D>", "mLineBounds",
                                  mLineBounds);
        writer.addVariable(out, "std::vector<tReal>", "mBaseLines", mBaseLines);
        writer.addVariable(out, "tBool", "mDoRecalcLineBounds", mDoRecalcLineBounds);
        writer.addVariable(out, "zkRect2D", "mNonRotatedBounds", mNonRotatedBounds);
        writer.addVariable(out, "tBool", "mDoRecalcNonRotatedBounds", mDoRecalcNonRotatedBounds);
        writer.addVariable(out, "zkRect2D", "mBounds", mBounds);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mFrame.serialize(target, what, levels - 1, indent + 1, subPath);
        for (zkTextRun const& run : mRuns)
            out << run.serialize(target, what, levels - 1, indent + 1, subPath);
        // The qualified call bypasses any override, so the base class part of the layout is
        // written whatever its actual class.
        if (mLayout)
            out << mLayout->zkTextLayoutABC::serialize(target, what, levels - 1, indent + 1,
                                                       subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
