/*
 * Holds lines of text with their font, paint, stroke and kerning, and works out where the lines or
 * glyphs lie. calculateRelativeBounds measures whole lines; calculateRelativeGlyphBounds measures
 * glyph by glyph and fills one glyph record per line. calculateAbsoluteGlyphBounds then reads
 * those records and lays the glyphs along a path, so it needs the glyph measuring before it.
 * Bounds, start points and glyph records are empty in a newly built run, and their getters throw
 * until a measuring method has sized the lists.
 */
#include "zkTextRun.h"

#include <cmath>
#include <stdexcept>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextDumpLists.h"
#include "zkTextListIndex.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

namespace {

// The reference points into the list itself, so it does not outlive a later resize of that list by
// a measuring method.
template <typename T>
T const& lineAt(std::vector<T> const& list, unsigned long index, char const* sizeKey,
                unsigned long line, char const* function)
{
    return zkTextListIndex::at(list, index, sizeKey, "lineIndex", line, function, __FILE__);
}

bool allEmpty(std::vector<zkString_v3> const& lines)
{
    for (zkString_v3 const& line : lines)
        if (!line.isEmpty())
            return false;
    return true;
}

unsigned long lineBreaks(std::vector<zkString_v3> const& lines)
{
    // The test for an empty list keeps the unsigned size from wrapping below zero: 3 lines give 2
    // breaks, 0 lines give 0.
    return lines.empty() ? 0 : static_cast<unsigned long>(lines.size() - 1);
}

// zkTextKerning has no default constructor, so the empty run has to spell out its four empty
// lists.
zkTextKerning emptyKerning()
{
    return zkTextKerning(std::vector<double>(), std::vector<double>(), std::vector<double>(),
                         std::vector<double>());
}

} // namespace

zkTextRun::zkTextRun()
    : mFont(), mPaint(), mStroke(), mKerning(emptyKerning()), mInStringLines(),
      mOutStringLines(), mLineBounds(), mStartPoints(), mDoSplitIntoGlyphs(false), mGlyphLines()
{
}

zkTextRun::zkTextRun(zkSettings const&, zkObjectCounter&, zkXMLNode const&) : zkTextRun()
{
}

zkTextRun::zkTextRun(zkString_v3 const& text, zkTextFont const& font, zkTextPaint const& paint,
                     zkTextStroke const& stroke, zkTextKerning const& kerning)
    : zkTextRun(std::vector<zkString_v3>{text}, font, paint, stroke, kerning)
{
}

// Input and output lines start as equal copies. The split flag is taken from the kerning just
// once; setDoSplitIntoGlyphs can change it later without touching the kerning.
zkTextRun::zkTextRun(std::vector<zkString_v3> const& lines, zkTextFont const& font,
                     zkTextPaint const& paint, zkTextStroke const& stroke,
                     zkTextKerning const& kerning)
    : mFont(font), mPaint(paint), mStroke(stroke), mKerning(kerning), mInStringLines(lines),
      mOutStringLines(lines), mLineBounds(), mStartPoints(),
      mDoSplitIntoGlyphs(kerning.doSplitIntoGlyphs()), mGlyphLines()
{
}

zkTextRun::zkTextRun(zkTextRun const& other) = default;

zkTextRun& zkTextRun::operator=(zkTextRun const& other) = default;

zkTextRun::~zkTextRun() = default;

// The caller owns the new object and has to delete it.
zkTextRun* zkTextRun::clone() const
{
    return new zkTextRun(*this);
}

zkString_v3 const& zkTextRun::getInString(unsigned long lineIndex) const
{
    return lineAt(mInStringLines, lineIndex, "mInStringLines.size()", __LINE__, "getInString");
}

zkString_v3 const& zkTextRun::getOutString(unsigned long lineIndex) const
{
    return lineAt(mOutStringLines, lineIndex, "mOutStringLines.size()", __LINE__,
                  "getOutString");
}

bool zkTextRun::isInStringLineEmpty(unsigned long lineIndex) const
{
    return lineAt(mInStringLines, lineIndex, "mInStringLines.size()", __LINE__,
                  "isInStringLineEmpty")
        .isEmpty();
}

bool zkTextRun::isOutStringLineEmpty(unsigned long lineIndex) const
{
    return lineAt(mOutStringLines, lineIndex, "mOutStringLines.size()", __LINE__,
                  "isOutStringLineEmpty")
        .isEmpty();
}

bool zkTextRun::isInStringEmpty() const
{
    return allEmpty(mInStringLines);
}

bool zkTextRun::isOutStringEmpty() const
{
    return allEmpty(mOutStringLines);
}

unsigned long zkTextRun::getNumOfInLineBreaks() const
{
    return lineBreaks(mInStringLines);
}

unsigned long zkTextRun::getNumOfOutLineBreaks() const
{
    return lineBreaks(mOutStringLines);
}

zkRect2D const& zkTextRun::getLineBounds(unsigned long lineIndex) const
{
    return lineAt(mLineBounds, lineIndex, "mLineBounds.size()", __LINE__, "getLineBounds");
}

zkPoint2D const& zkTextRun::getStartPoint(unsigned long lineIndex) const
{
    return lineAt(mStartPoints, lineIndex, "mStartPoints.size()", __LINE__, "getStartPoint");
}

// The list gets its length from the measuring methods, so one of them must run before a start
// point can be set.
void zkTextRun::setStartPoint(unsigned long lineIndex, zkPoint2D const& point)
{
    zkTextListIndex::at(mStartPoints, lineIndex, "mStartPoints.size()", "lineIndex", __LINE__,
                        "setStartPoint", __FILE__) = point;
}

zkTextGlyphs const& zkTextRun::getGlyphLine(unsigned long lineIndex) const
{
    return lineAt(mGlyphLines, lineIndex, "mGlyphLines.size()", __LINE__, "getGlyphLine");
}

unsigned long zkTextRun::getNumOfOutGlyphs(unsigned long lineIndex) const
{
    // A split run needs its glyph records here: after calculateRelativeBounds alone a newly built
    // run has none, and the index check throws.
    if (mDoSplitIntoGlyphs)
        return lineAt(mGlyphLines, lineIndex, "mGlyphLines.size()", __LINE__,
                      "getNumOfOutGlyphs")
            .getNumOfVisibleGlyphs();
    return lineAt(mOutStringLines, lineIndex, "mOutStringLines.size()", __LINE__,
                  "getNumOfOutGlyphs")
        .getSize();
}

bool zkTextRun::hasFill() const
{
    return mPaint.hasFillPaint();
}

bool zkTextRun::hasBackground() const
{
    return mPaint.hasBackgroundPaint();
}

// A border needs both a paint to draw with and a stroke to give it shape; either one alone draws
// none.
bool zkTextRun::hasBorder() const
{
    return mPaint.hasBorderPaint() && mStroke.hasBorderStroke();
}

bool zkTextRun::hasEffects() const
{
    return mPaint.hasEffects();
}

double zkTextRun::adjustText(zkTextLayoutABC const*, double)
{
    return 0.0;
}

double zkTextRun::truncateText(zkTextLayoutABC const*, double)
{
    return 0.0;
}

void zkTextRun::resizeLineLists(unsigned long count, bool withGlyphLines)
{
    // Resizing keeps the entries that still fit, so start points set earlier survive a new
    // measurement. The lists are resized before the check for zero lines, so they are already
    // empty when the exception leaves.
    mLineBounds.resize(count);
    mStartPoints.resize(count);
    if (withGlyphLines)
        mGlyphLines.resize(count);
    // Measuring needs a line: a run without lines has nothing to measure.
    if (count == 0)
        throw std::out_of_range("zkTextRun: a run without lines cannot be measured");
}

void zkTextRun::calculateRelativeBounds()
{
    unsigned long const count = mInStringLines.size();
    resizeLineLists(count, false);
    for (unsigned long i = 0; i < count; ++i)
        mLineBounds[i] = mFont.getBounds(mInStringLines[i]);
}

void zkTextRun::calculateRelativeGlyphBounds()
{
    unsigned long const count = mInStringLines.size();
    resizeLineLists(count, true);
    bool const rotate = mKerning.hasGlyphRotationOffsets();
    // Kerning indices restart at 0 on each line, so the offsets apply per line and do not run on
    // through the text.
    for (unsigned long line = 0; line < count; ++line) {
        zkString_v3 const& text = mInStringLines[line];
        unsigned long const numOfGlyphs = text.getNumOfGlyphs();
        std::vector<zkString_v3> glyphs;
        glyphs.reserve(numOfGlyphs);
        for (unsigned long j = 0; j < numOfGlyphs; ++j)
            glyphs.push_back(text.getGlyph(j));
        std::vector<zkRect2D> bounds;
        // The loops below index bounds by glyph, so the font has to deliver one rectangle for each
        // entry of glyphs, in the same order.
        mFont.getGlyphBounds(glyphs, bounds);

        std::vector<zkPath2D> frames(numOfGlyphs, zkPath2D(zkPath2D::kFillRuleNonZero));
        std::vector<zkTransform2D> transforms(numOfGlyphs);
        for (unsigned long j = 0; j < numOfGlyphs; ++j) {
            frames[j] = zkPath2D(bounds[j]);
            if (rotate) {
                zkTransform2D turn;
                // Each glyph turns about the middle of its own box. The turn is also kept in
                // transforms, where the placement along a path picks it up.
                turn.setToRotation(mKerning.getGlyphRotationOffset(j), bounds[j].getMidPoint());
                frames[j].transform(turn);
                transforms[j] = turn;
            }
        }

        std::vector<zkPoint2D> positions(numOfGlyphs);
        zkRect2D lineBounds;
        double advance = 0.0;
        double y = 0.0;
        for (unsigned long j = 0; j < numOfGlyphs; ++j) {
            // Offsets add up along the line because advance is taken from the shifted x. Without
            // rotation, widths 10, 8, 5 and horizontal offsets 0, 2 give x = 0, 12, 22, the last
            // offset being repeated. Likewise a single vertical offset of 3 puts the glyphs at y =
            // 3, 6, 9.
            double x = advance + mKerning.getGlyphHorizontalOffset(j);
            y += mKerning.getGlyphVerticalOffset(j);
            zkRect2D box = bounds[j];
            if (rotate) {
                // The turned glyph starts at the pen and rests where the upright one did.
                box = frames[j].getBounds();
                x -= box.getLeft();
                y -= box.getBottom() - bounds[j].getBottom();
            }
            positions[j] = zkPoint2D(x, y);
            box.translate(x, y);
            lineBounds.merge(box);
            advance = x + bounds[j].getWidth();
        }
        mLineBounds[line] = lineBounds;

        // The record is refilled in place. Storing fresh transforms also discards the path
        // rotation that an earlier calculateAbsoluteGlyphBounds left there.
        zkTextGlyphs& record = mGlyphLines[line];
        record.setGlyphs(glyphs);
        record.setBounds(bounds);
        record.setRelativeFrames(frames);
        record.setRelativePositions(positions);
        record.setTransforms(transforms);
    }
}

bool zkTextRun::calculateAbsoluteGlyphBounds(zkPath2D const& path, zkPoint2D const& start,
                                             double dy)
{
    double const length = path.getLength();
    bool cut = false;
    // A cut ends only the current line; the following lines are still laid out, and cut stays true
    // once it is set.
    for (zkTextGlyphs& record : mGlyphLines) {
        unsigned long const numOfGlyphs = record.getNumOfGlyphs();
        std::vector<zkPoint2D> positions;
        std::vector<zkPath2D> frames;
        std::vector<zkTransform2D> transforms;
        for (unsigned long j = 0; j < numOfGlyphs; ++j) {
            zkPoint2D const p = start + record.getRelativePosition(j);
            double const half = 0.5 * record.getBounds(j).getWidth();
            // The middle of the glyph decides whether it fits, so up to half its width may reach
            // past the end. On a path of length 100 a glyph of width 20 is placed at p.x = 90
            // (middle at 100) but cut at 92 (middle at 102).
            double const distance = p.x + half;
            if (distance > length) {
                cut = true;
                break;
            }
            zkPoint2D centre;
            zkPoint2D tangent;
            path.getPointOnPath(distance, centre);
            path.getTangentOnPath(distance, tangent);
            // The normal is the tangent turned a quarter: tangent (1, 0) gives (0, 1), so p.y = 5
            // moves the centre by 5 in y. Normalizing makes the shift depend on p.y alone and not
            // on the length of the tangent.
            zkPoint2D normal(-tangent.y, tangent.x);
            normal.normalize();
            zkPoint2D origin = centre + normal * p.y;
            origin.translate(-half, 0.0);
            // The direction of the path, upward tangents included.
            double const angle = std::atan2(tangent.y, tangent.x);
            // Starting from the stored transform keeps the glyph's own kerning rotation and adds
            // the path's direction to it. A tangent of (0, 1) gives an angle of pi/2, where a
            // plain quotient would divide by zero.
            zkTransform2D transform = record.getTransform(j);
            transform.rotate(angle, half, dy - p.y);
            zkPath2D frame(record.getBounds(j));
            frame.translate(origin);
            frame.transform(transform);
            positions.push_back(origin);
            frames.push_back(frame);
            transforms.push_back(transform);
        }
        // After a cut these lists hold just the glyphs placed before it. The transforms replace
        // the ones read above, so calculateRelativeGlyphBounds has to run again before the same
        // run is placed a second time.
        record.setPositions(positions);
        record.setFrames(frames);
        record.setTransforms(transforms);
    }
    return cut;
}

zkString_v3 zkTextRun::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkTextDumpLists::addStrings(writer, out, "std::vector<zkString_v3>", "mInStringLines",
                                    mInStringLines);
        zkTextDumpLists::addStrings(writer, out, "std::vector<zkString_v3>", "mOutStringLines",
                                    mOutStringLines);
        zkTextDumpLists::addRects(writer, out, "std::vector<zkRect2D>", "mLineBounds",
                                  mLineBounds);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mStartPoints", mStartPoints);
        writer.addVariable(out, "tBool", "mDoSplitIntoGlyphs", mDoSplitIntoGlyphs);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // Nested objects get one level less: with levels at 1 the run's own values appear while
        // its paint and stroke return empty strings. A negative count moves away from 0 and so
        // does not stop the nesting.
        for (zkTextGlyphs const& glyphs : mGlyphLines)
            out << glyphs.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFont.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mPaint.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mStroke.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mKerning.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
