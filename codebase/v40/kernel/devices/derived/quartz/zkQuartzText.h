#ifndef ZK_QUARTZ_TEXT_H
#define ZK_QUARTZ_TEXT_H

// A text line with the text matrix and the drawing mode it would be drawn with. The device
// draws no texts, so nothing fills or strokes a line yet: its mode stays invisible.

#include <zkplatform/quartz_geometry.h>

#include "zkString_v3.h"

namespace zkplatform {
class DrawCanvas;
class DrawColorSpace;
} // namespace zkplatform

namespace zkGRAPH {

class zkTextLine;
class zkTransform2D;

class zkQuartzText {
public:
    explicit zkQuartzText(zkTextLine const& textLine);
    zkQuartzText(zkQuartzText const&) = delete;
    zkQuartzText& operator=(zkQuartzText const&) = delete;
    ~zkQuartzText();

    zkTextLine const& getTextLine() const { return mTextLine; }
    void saveTextMatrix(zkplatform::DrawCanvas* context);
    // The context's text matrix followed by the transform.
    void setTextMatrix(zkplatform::DrawCanvas* context, zkTransform2D const& transform) const;
    void restoreTextMatrix(zkplatform::DrawCanvas* context) const;
    void setDrawingMode(zkplatform::DrawCanvas* context) const;
    bool useRegularDrawingMode() const { return true; }
    void draw(zkplatform::DrawCanvas* context, zkplatform::DrawColorSpace const* colorSpace) const;
    void setFillAndStroke(zkplatform::DrawCanvas* context,
                          zkplatform::DrawColorSpace const* colorSpace) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextLine const& mTextLine;
    bool mHasFill = false;
    bool mHasStroke = false;
    bool mUseRegularDrawingMode = true;
    zkplatform::DrawTransform mTextMatrix;
};

} // namespace zkGRAPH

#endif
