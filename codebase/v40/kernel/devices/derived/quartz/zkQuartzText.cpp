/*
 * Wraps the text state of a canvas for one text line: the text matrix can be saved, extended by a
 * transform and put back, and the drawing mode is worked out from three flags. Callers save the
 * matrix before they change it and restore it afterwards. The text line is held by reference and
 * must outlive the object.
 */
#include "zkQuartzText.h"

#include <zkplatform/quartz_canvas.h>

#include "zkConverter_MAC.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

using zkplatform::TextDrawingMode;

zkQuartzText::zkQuartzText(zkTextLine const& textLine) : mTextLine(textLine) {}

zkQuartzText::~zkQuartzText() = default;

void zkQuartzText::saveTextMatrix(zkplatform::DrawCanvas* context)
{
    mTextMatrix = context->textMatrix();
}

// Adds to the canvas's current matrix, so two calls without a restore between them apply both
// transforms.
void zkQuartzText::setTextMatrix(zkplatform::DrawCanvas* context,
                                 zkTransform2D const& transform) const
{
    context->setTextMatrix(context->textMatrix().then(zkConverter_MAC::toTransform(transform)));
}

void zkQuartzText::restoreTextMatrix(zkplatform::DrawCanvas* context) const
{
    // Without an earlier saveTextMatrix this sets the default matrix the member was built with.
    context->setTextMatrix(mTextMatrix);
}

void zkQuartzText::setDrawingMode(zkplatform::DrawCanvas* context) const
{
    // Stays invisible when there is neither fill nor stroke. Otherwise the regular flag decides
    // whether the glyphs also join the clip: fill alone gives Fill when it is set and FillClip
    // when it isn't.
    TextDrawingMode mode = TextDrawingMode::Invisible;
    if (mHasFill && mHasStroke)
        mode = mUseRegularDrawingMode ? TextDrawingMode::FillStroke : TextDrawingMode::FillStrokeClip;
    else if (mHasFill)
        mode = mUseRegularDrawingMode ? TextDrawingMode::Fill : TextDrawingMode::FillClip;
    else if (mHasStroke)
        mode = mUseRegularDrawingMode ? TextDrawingMode::Stroke : TextDrawingMode::StrokeClip;
    context->setTextDrawingMode(mode);
}

void zkQuartzText::draw(zkplatform::DrawCanvas* /*context*/,
                        zkplatform::DrawColorSpace const* /*colorSpace*/) const
{
}

void zkQuartzText::setFillAndStroke(zkplatform::DrawCanvas* /*context*/,
                                    zkplatform::DrawColorSpace const* /*colorSpace*/) const
{
}

zkString_v3 zkQuartzText::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mHasFill              ", mHasFill);
        writer.addVariable(out, "tBool", "mHasStroke            ", mHasStroke);
        writer.addVariable(out, "tBool", "mUseRegularDrawingMode", mUseRegularDrawingMode);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
