/*
 * Collects page operators in mPage while drawing and turns them into a complete document in
 * mStream on closing. open() sets the document information, resources, coordinate flip and first
 * clip; openView() and closeView() bracket later operators with saved and restored graphics
 * states. The write methods only append text to the page, so their call order is the operator
 * order. close() balances the views and writes the file parts, after which getOutput() can hand
 * the bytes over; called earlier, it would find no finished document.
 */
#include "zkDevicePDF.h"

#include <cmath>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkObjShape_ABC.h"
#include "zkObjTextPath.h"
#include "zkObjTextShape.h"
#include "zkPDFFormat.h"
#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsGraphics.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kDevicePDFSourceName = "zkDevicePDF";

// Rounds halves up, 2.5 to 3, and limits the result to 32 bits. The negated test also sends NaN to
// 0, and the upper limit keeps the conversion within range, since converting an unrepresentable
// double is undefined.
unsigned long wholeUnits(double size)
{
    double const rounded = std::floor(size + 0.5);
    if (!(rounded > 0.0))
        return 0;
    return rounded >= 4294967295.0 ? 4294967295UL : static_cast<unsigned long>(rounded);
}

// Whether the metadata asks for a protection: a password, or printing or copying forbidden.
bool asksForProtection(zkDictionary const& metadata)
{
    for (long const key : {zkDictionary::kKeyPDFOwnerPassword, zkDictionary::kKeyPDFUserPassword}) {
        // A password that is present but empty does not count as a request.
        if (metadata.hasProperty(key) && !metadata.getProperty(key).isEmpty())
            return true;
    }
    for (long const key : {zkDictionary::kKeyPDFAllowsPrinting, zkDictionary::kKeyPDFAllowsCopying}) {
        // A missing permission forbids nothing.
        if (!metadata.hasProperty(key))
            continue;
        // Works on a lower-cased copy, so "No" and "FALSE" match too. Any value other than these
        // three words counts as permission.
        zkString_v3 value = metadata.getProperty(key);
        value.toLowerCase();
        if (value == zkString_v3("0") || value == zkString_v3("false") || value == zkString_v3("no"))
            return true;
    }
    return false;
}
} // namespace

zkDevicePDF::zkDevicePDF(zkSettings const& settings, zkSize2D const& drawingSize,
                         zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata), mPage(zkPDFStream::kFilterNone),
      mColorSpace(settings.getGraphicsSettings().getColorSpaceType())
{
}

zkDevicePDF::~zkDevicePDF() = default;

void zkDevicePDF::open()
{
    // Runs before anything is registered or written, so a refused document leaves the members as
    // they were.
    if (asksForProtection(getMetadata())) {
        zkDictionary info;
        info.addProperty(zkString_v3("unsupported"), zkString_v3("/Encrypt"));
        throw zkException(zkErrorConstants::kFileImageFormatNotSupported, __LINE__, "open",
                          __FILE__, info);
    }
    mDocumentInfo.setMetadata(getMetadata());
    mResources.add(mColorSpace);
    mResources.setProcSets(zkPDFResources::kProcSetPDF + zkPDFResources::kProcSetText +
                           zkPDFResources::kProcSetImageB + zkPDFResources::kProcSetImageC +
                           zkPDFResources::kProcSetImageI);
    zkRect2D const frame = getDrawingRect();
    mPage.setMediaBox(frame);
    // The matrix maps y to height - y: with a height of 200, y 0 lands on 200 and y 50 on 150. PDF
    // itself counts y upwards from the bottom.
    mPage.write("1 0 0 -1 0 " + zkPDFFormat::toString(getDrawingHeight()) + zkString_v3(" cm"));
    mPage.writeEndOfLine();
    // Must follow the matrix, because the frame is given in drawing coordinates. No state is saved
    // around it, so this clip holds for the whole page.
    writeClipToRect(frame);
}

void zkDevicePDF::close()
{
    // Each closeView() removes one counter, so the loop ends, and every saved state is restored
    // before the page content is written out.
    while (mClipping.hasCounter())
        closeView();
    mStream.writeHeader();
    mStream.writePages(mPage);
    mStream.writeResources(mResources);
    mStream.writeDocumentInfo(mDocumentInfo);
    mStream.writeCatalog(mCatalog);
    // The cross-reference table records the byte offsets of objects, so it follows them, and the
    // trailer that points to it comes last.
    mStream.writeXReference();
    mStream.writeTrailer();
}

void zkDevicePDF::openView(zkObjView2D const*)
{
    // The state saved here belongs to the view itself and is not in the counter, which holds only
    // further saves made within the view.
    mPage.writeSaveGraphicsState();
    mClipping.addCounter();
}

void zkDevicePDF::closeView()
{
    // A restore without a matching save is invalid in PDF, so a surplus call writes nothing.
    if (!mClipping.hasCounter())
        return;
    // With a counter of 2, two restores are written here and a third below for the view. The
    // counter must go before the next closeView(), which then works on the enclosing view.
    while (mClipping.getCounterValue() > 0) {
        mPage.writeRestoreGraphicsState();
        mClipping.decreaseCounter();
    }
    mClipping.removeCounter();
    mPage.writeRestoreGraphicsState();
}

void zkDevicePDF::drawShape(zkObjShape_ABC const* shape)
{
    // The bounds are computed and the answer discarded; no operator reaches the page.
    if (shape != nullptr)
        static_cast<void>(shape->getBounds().isEmpty());
}

void zkDevicePDF::drawMarker(zkObjMarker2D const*) {}
void zkDevicePDF::drawText(zkObjText const*) {}
void zkDevicePDF::drawText(zkObjTextFlow const*) {}

// Texts along a path and in a shape are only tested, as shapes are.
void zkDevicePDF::drawText(zkObjTextPath const* text)
{
    if (text != nullptr)
        static_cast<void>(text->getBounds().isEmpty());
}

void zkDevicePDF::drawText(zkObjTextShape const* text)
{
    if (text != nullptr)
        static_cast<void>(text->getBounds().isEmpty());
}

void zkDevicePDF::getOutput(zkStreamBinary& stream) const
{
    // Changes a copy of the stream's present properties and sets it back, so those not named here
    // are kept.
    zkImageProperties properties = stream.getImageProperties();
    properties.setImageFormatID(zkImageProperties::kImageFormatPDF);
    properties.setWidth(wholeUnits(getDrawingWidth()));
    properties.setHeight(wholeUnits(getDrawingHeight()));
    stream.setImageProperties(properties);
    stream.setData(mStream.getData());
}

void zkDevicePDF::writePath(zkPath2D const& path)
{
    // Only builds the path; a fill, stroke or clip operator has to follow to use it up.
    mPage.write(zkPDFFormat::toString(path));
}

void zkDevicePDF::writePathFill(long fillRule)
{
    // "f*" fills by the even-odd rule, "f" by nonzero winding, which also serves any other value.
    // The trailing blank separates it from the next operator.
    mPage.write(zkString_v3(fillRule == zkPath2D::kFillRuleEvenOdd ? "f* " : "f "));
}

void zkDevicePDF::writePathStroke()
{
    mPage.write(zkString_v3("S "));
}

void zkDevicePDF::writeClipToPath(zkPath2D const& path)
{
    writePath(path);
    // "h" closes the last subpath, "W" or "W*" intersects the clip with the path, and "n" ends the
    // path without painting. A clip can only shrink until a saved state is restored.
    mPage.write(zkString_v3(path.getFillRule() == zkPath2D::kFillRuleEvenOdd ? "h W* n " : "h W n "));
}

void zkDevicePDF::writeClipToRect(zkRect2D const& rect)
{
    zkString_v3 const l = zkPDFFormat::toString(rect.getLeft());
    zkString_v3 const t = zkPDFFormat::toString(rect.getTop());
    zkString_v3 const r = zkPDFFormat::toString(rect.getRight());
    zkString_v3 const b = zkPDFFormat::toString(rect.getBottom());
    // For left 0, top 0, right 100 and bottom 50 the corners run (0,50), (100,50), (100,0), (0,0),
    // and "h" draws the closing edge.
    mPage.write(l + " " + b + " m " + r + " " + b + " l " + r + " " + t + " l " + l + " " + t +
                " l h W n ");
}

zkString_v3 zkDevicePDF::addColorSpace(long type) { return mResources.addColorSpace(type); }

zkString_v3 zkDevicePDF::addStrokeAlpha(double alpha) { return mResources.addStrokeAlpha(alpha); }

zkString_v3 zkDevicePDF::addFillAlpha(double alpha) { return mResources.addFillAlpha(alpha); }

zkString_v3 zkDevicePDF::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kDevicePDFSourceName);
    if (writer.doAddVariables()) {
        // The metadata may hold passwords: only the members are dumped.
        zkString_v3 const childPath = writer.getNewPath(path, kDevicePDFSourceName);
        // Each member gets one level less, which bounds the depth of the dump, and one more
        // indent.
        out << mStream.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mCatalog.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mDocumentInfo.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mResources.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mPage.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mColorSpace.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mClipping.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
