#ifndef ZK_TEXT_RUN_H
#define ZK_TEXT_RUN_H

#include <vector>

#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTextFont.h"
#include "zkTextGlyphs.h"
#include "zkTextKerning.h"
#include "zkTextPaint.h"
#include "zkTextStroke.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkTextLayoutABC;
class zkXMLNode;

// A styled run of text: lines drawn with one font, paint, stroke and kerning, measured line
// by line or glyph by glyph and placed by the text that holds it.
class zkTextRun {
public:
    // No lines; the kerning has four empty lists.
    zkTextRun();
    // The same empty run: no part of the markup reaches it.
    zkTextRun(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // One line, whatever line breaks the text holds.
    zkTextRun(zkString_v3 const& text, zkTextFont const& font, zkTextPaint const& paint,
              zkTextStroke const& stroke, zkTextKerning const& kerning);
    zkTextRun(std::vector<zkString_v3> const& lines, zkTextFont const& font,
              zkTextPaint const& paint, zkTextStroke const& stroke, zkTextKerning const& kerning);
    zkTextRun(zkTextRun const& other);
    zkTextRun& operator=(zkTextRun const& other);
    ~zkTextRun();

    zkTextRun* clone() const;

    zkTextFont const& getFont() const { return mFont; }
    zkTextPaint const& getPaint() const { return mPaint; }
    zkTextStroke const& getStroke() const { return mStroke; }
    zkTextKerning const& getKerning() const { return mKerning; }

    bool getDoSplitIntoGlyphs() const { return mDoSplitIntoGlyphs; }
    void setDoSplitIntoGlyphs(bool doSplit) { mDoSplitIntoGlyphs = doSplit; }

    // Line indices past their list throw kIndexOutOfRange with the list's size and
    // "lineIndex".
    zkString_v3 const& getInString(unsigned long lineIndex) const;
    zkString_v3 const& getOutString(unsigned long lineIndex) const;
    bool isInStringLineEmpty(unsigned long lineIndex) const;
    bool isOutStringLineEmpty(unsigned long lineIndex) const;
    // No lines, or only empty ones.
    bool isInStringEmpty() const;
    bool isOutStringEmpty() const;
    // The number of lines minus one; 0 for a run without lines.
    unsigned long getNumOfInLineBreaks() const;
    unsigned long getNumOfOutLineBreaks() const;
    unsigned long getNumOfLines() const { return mInStringLines.size(); }

    zkRect2D const& getLineBounds(unsigned long lineIndex) const;
    zkPoint2D const& getStartPoint(unsigned long lineIndex) const;
    // Sets an existing entry; never grows the list.
    void setStartPoint(unsigned long lineIndex, zkPoint2D const& point);
    zkTextGlyphs const& getGlyphLine(unsigned long lineIndex) const;
    // Split runs: the glyphs placed along a path; else the characters of the line.
    unsigned long getNumOfOutGlyphs(unsigned long lineIndex) const;

    bool hasFill() const;
    bool hasBackground() const;
    bool hasBorder() const;
    bool hasEffects() const;

    // Hooks of the layouts; they change nothing yet.
    double adjustText(zkTextLayoutABC const* layout, double value);
    double truncateText(zkTextLayoutABC const* layout, double value);

    // Line bounds of an unsplit run, relative to each line's start.
    void calculateRelativeBounds();
    // Glyph by glyph, relative to each line's start, with the kerning applied.
    void calculateRelativeGlyphBounds();
    // Lays the glyph lines along the path from the start (x along the path, y across it);
    // true when a glyph of some line did not fit.
    bool calculateAbsoluteGlyphBounds(zkPath2D const& path, zkPoint2D const& start, double dy);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void resizeLineLists(unsigned long count, bool withGlyphLines);

    zkTextFont mFont;
    zkTextPaint mPaint;
    zkTextStroke mStroke;
    zkTextKerning mKerning;
    std::vector<zkString_v3> mInStringLines;
    std::vector<zkString_v3> mOutStringLines;
    std::vector<zkRect2D> mLineBounds;
    std::vector<zkPoint2D> mStartPoints;
    bool mDoSplitIntoGlyphs;
    std::vector<zkTextGlyphs> mGlyphLines;
};

} // namespace zkGRAPH

#endif
