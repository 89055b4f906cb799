#ifndef ZKPDFTEXT_H
#define ZKPDFTEXT_H

#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPDFFont;
class zkPoint2D;
class zkText;
class zkTextRun;

// The text-state pieces with which a device writes one v40 text into a text object: the text
// matrix, the font and the rendering mode, and the metrics around the glyphs. The page runs
// with y downwards, so every matrix flips the glyphs' y axis back. The text must outlive the
// object.
class zkPDFText {
public:
    explicit zkPDFText(zkText const& text);
    zkPDFText(zkPDFText const& other) = default;
    // Keeps its own text.
    zkPDFText& operator=(zkPDFText const& other);

    // The matrix of the layout's rotation, calculated once.
    zkString_v3 getTransformationMatrix() const;
    zkString_v3 calculateTransformationMatrix() const;
    // The layout's angle plus the given one, about the given point; not cached.
    zkString_v3 getTransformationMatrix(double angle, zkPoint2D const& point) const;
    zkString_v3 calculateTransformationMatrix(double angle, zkPoint2D const& point) const;

    zkString_v3 getFont(zkTextRun const& run, zkString_v3 const& fontName) const;
    // "7 Tr " (clip) or "5 Tr " (stroke and clip) for a fill that is no solid colour, which the
    // caller then paints through the glyphs; empty otherwise.
    zkString_v3 getRenderingMode(zkTextRun const& run) const;
    double getUnderlineThickness(zkTextRun const& run, zkPDFFont const& font) const;
    double getUnderlineOffset(zkTextRun const& run, zkPDFFont const& font) const;
    // The run's first output line at its font size, from the font's character widths.
    double getStringWidth(zkTextRun const& run, zkPDFFont const& font) const;
    zkRect2D getBackgroundBounds(zkTextRun const& run) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkText const& mText;
    mutable zkString_v3 mTransformationMatrix;
    mutable bool mDoCalcTransformationMatrix;
};

} // namespace zkGRAPH

#endif
