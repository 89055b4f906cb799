/*
 * Turns a text's rotation, font and paint into PDF text operators, and scales font metrics to the
 * run's size. The operator strings end in a space, so a caller can join them directly. The matrix
 * of the layout's own rotation is kept in mutable fields behind a flag, while the other results
 * are worked out anew from the run and font passed in.
 */
#include "zkPDFText.h"

#include "zkMath.h"
#include "zkPDFFont.h"
#include "zkPDFFormat.h"
#include "zkPaintConstants_v3.h"
#include "zkPaint_v3.h"
#include "zkPoint2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkText.h"
#include "zkTextFont.h"
#include "zkTextLayoutABC.h"
#include "zkTextPaint.h"
#include "zkTextRun.h"
#include "zkTextStroke.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFTextSourceName = "zkPDFText";

// The rotation by a about (x, y) in y-down page coordinates with the glyphs' y axis flipped.
zkString_v3 matrix(double a, double x, double y)
{
    // The last two numbers keep the pivot in place. With c = 0 and s = 1 about (100, 50) the
    // matrix is 0 1 1 0 150 -50, and the glyph point (100, -50), which is the pivot before the
    // flip, lands on (100, 50) again.
    double const c = zkMath::cos(a), s = zkMath::sin(a);
    zkStreamStringOut out;
    for (double const v : {c, s, s, -c, (1.0 - c) * x + s * y, y - s * x - c * y})
        out << zkPDFFormat::toString(v) << " ";
    out << "Tm ";
    return out.getString();
}

double fontSize(zkTextRun const& run)
{
    return run.getFont().getFontSize().getSize();
}
} // namespace

zkPDFText::zkPDFText(zkText const& text) : mText(text), mDoCalcTransformationMatrix(true) {}

// Written out because mText is a reference: it cannot be bound anew, and a defaulted assignment
// would be deleted.
zkPDFText& zkPDFText::operator=(zkPDFText const& other)
{
    mTransformationMatrix = other.mTransformationMatrix;
    mDoCalcTransformationMatrix = other.mDoCalcTransformationMatrix;
    return *this;
}

zkString_v3 zkPDFText::getTransformationMatrix() const
{
    if (mDoCalcTransformationMatrix)
        calculateTransformationMatrix();
    return mTransformationMatrix;
}

// Recalculates even when a matrix is cached, so a call here picks up a layout that changed after
// the first getTransformationMatrix().
zkString_v3 zkPDFText::calculateTransformationMatrix() const
{
    zkTextLayoutABC const* layout = mText.getLayout();
    if (layout == nullptr || !layout->doRotate()) {
        // The same flip that matrix() gives for angle 0, where the pivot cancels out.
        mTransformationMatrix = zkString_v3("1 0 0 -1 0 0 Tm ");
    } else {
        zkPoint2D const& pivot = layout->getRotation().getPivotPoint();
        mTransformationMatrix = matrix(layout->getRotation().getAngle(), pivot.getX(), pivot.getY());
    }
    mDoCalcTransformationMatrix = false;
    return mTransformationMatrix;
}

zkString_v3 zkPDFText::getTransformationMatrix(double angle, zkPoint2D const& point) const
{
    return calculateTransformationMatrix(angle, point);
}

zkString_v3 zkPDFText::calculateTransformationMatrix(double angle, zkPoint2D const& point) const
{
    // The layout contributes its angle but not its pivot: an own angle of 0.5 and a given 0.25
    // turn the glyphs by 0.75 about the given point.
    zkTextLayoutABC const* layout = mText.getLayout();
    double const own = layout == nullptr ? 0.0 : layout->getRotation().getAngle();
    return matrix(own + angle, point.getX(), point.getY());
}

// No slash is added, so fontName must already be a complete PDF name such as /F1.
zkString_v3 zkPDFText::getFont(zkTextRun const& run, zkString_v3 const& fontName) const
{
    return fontName + " " + zkPDFFormat::toString(fontSize(run)) + zkString_v3(" Tf ");
}

// A clip made by these modes takes effect when the text object ends, so the paint has to follow
// after that. An empty result leaves the current mode in force.
zkString_v3 zkPDFText::getRenderingMode(zkTextRun const& run) const
{
    zkTextPaint const paint(run.getPaint());
    if (!paint.hasFillPaint() || paint.getFillPaint().getClassID() == zkPaintConstants_v3::kColorSolid)
        return zkString_v3();
    zkTextStroke const stroke(run.getStroke());
    return zkString_v3(stroke.hasBorderStroke() ? "5 Tr " : "7 Tr ");
}

// Font metrics count in thousandths of the font size: a thickness of 50 at size 12 gives 0.6.
double zkPDFText::getUnderlineThickness(zkTextRun const& run, zkPDFFont const& font) const
{
    return fontSize(run) * 0.001 * font.getUnderlineThickness();
}

// The sign of the font's value is kept: a position of -100 at size 12 gives -1.2.
double zkPDFText::getUnderlineOffset(zkTextRun const& run, zkPDFFont const& font) const
{
    return fontSize(run) * 0.001 * font.getUnderlinePosition();
}

double zkPDFText::getStringWidth(zkTextRun const& run, zkPDFFont const& font) const
{
    if (run.getNumOfLines() == 0)
        return 0.0;
    return font.getStringWidth(run.getOutString(0), fontSize(run));
}

zkRect2D zkPDFText::getBackgroundBounds(zkTextRun const& run) const
{
    return run.getLineBounds(0);
}

// Shows the cache as it stands without calculating it: before the first use the matrix is empty
// and the flag is true.
zkString_v3 zkPDFText::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFTextSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mTransformationMatrix", mTransformationMatrix);
        writer.addVariable(out, "tBool", "mDoCalcTransformationMatrix", mDoCalcTransformationMatrix);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
