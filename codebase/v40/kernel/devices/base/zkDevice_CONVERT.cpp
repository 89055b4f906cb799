/*
 * Bridges the old device interface to a v40 device. The caller sets the device id, metadata and
 * size and adds a target; open then builds and opens the matching device, and close finishes it,
 * collects its bytes and hands them to the last target if that is a file. The shadow drawing calls
 * shift their coordinates and forward to the paint overloads, which are empty in this class, so
 * they add nothing to the document. The convert methods stand apart from that path: they translate
 * old colors, paths, symbols and images into v40 values without touching the open device.
 */
#include "zkDevice_CONVERT.h"

#include <algorithm>

#include "zkBasicSymbol.h"
#include "zkClip2D.h"
#include "zkColor.h"
#include "zkColor_OLD.h"
#include "zkDeviceJS.h"
#include "zkDevicePDF.h"
#include "zkDeviceSVG.h"
#include "zkDeviceSWF.h"
#include "zkDeviceXAML.h"
#include "zkDevice_ABC.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkFile_OLD.h"
#include "zkFilePath.h"
#include "zkImage.h"
#include "zkImage_OLD.h"
#include "zkMetadata_v3.h"
#include "zkReadExternal.h"
#include "zkImageProperties.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkPoint2D.h"
#include "zkShadow_OLD.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"
#include "zkStroke_OLD.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/files.h"

using zkGRAPH::zkDevice_ABC;
using zkGRAPH::zkImageProperties;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

namespace {

// The output format of a v40 device id; raw for the ids without a device.
long outputFormatOf(long deviceID)
{
    switch (deviceID) {
    case zkDevice_ABC::kDeviceQuartz:
    case zkDevice_ABC::kDevicePDF:
        return zkImageProperties::kImageFormatPDF;
    case zkDevice_ABC::kDeviceSVG:
        return zkImageProperties::kImageFormatSVG;
    case zkDevice_ABC::kDeviceSWF:
        return zkImageProperties::kImageFormatSWF;
    case zkDevice_ABC::kDeviceXAML:
        return zkImageProperties::kImageFormatXAML;
    case zkDevice_ABC::kDeviceJS:
        return zkImageProperties::kImageFormatJS;
    default:
        return zkImageProperties::kImageFormatRaw;
    }
}

// Coordinates moved by the shadow's offsets, over the points both lists hold.
void shifted(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
             std::vector<float>& outX, std::vector<float>& outY)
{
    // Lists of unequal length are cut to the shorter one, so five x values with three y values
    // give three points.
    std::size_t const n = std::min(xs.size(), ys.size());
    outX.resize(n);
    outY.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        outX[i] = xs[i] + dx;
        outY[i] = ys[i] + dy;
    }
}

} // namespace

zkDevice_CONVERT::zkDevice_CONVERT(const zkUserSettings* /*settings*/)
    : mClassName(kClassName), mDeviceID(0)
{
}

// Defined here, where the types held by the unique_ptr members are complete. Members are destroyed
// in reverse order, so mDevice goes before mSettings, which it refers to.
zkDevice_CONVERT::~zkDevice_CONVERT() = default;

short zkDevice_CONVERT::getID() const { return kConvertToV4; }

void zkDevice_CONVERT::addTarget(short targetID)
{
    std::unique_ptr<zkWriteExternal> target;
    if (targetID == zkExternal::kClipboard)
        target = std::make_unique<zkWriteClipboard_MAC>();
    else if (targetID == zkExternal::kFile)
        target = std::make_unique<zkWriteFile_MAC>();
    else
        return;
    // A target that failed to construct is still added after its error is copied, so it counts in
    // getNumOfTargets and becomes the last target. An unknown id returns earlier and leaves the
    // list unchanged.
    if (target->isError())
        setError(target->getError());
    mTargets.push_back(std::move(target));
}

long zkDevice_CONVERT::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDevice_CONVERT::getLastTarget() const
{
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

void zkDevice_CONVERT::open()
{
    // Size, device id and metadata are read at this moment; changing the id or metadata later does
    // not affect the device already built.
    zkGRAPH::zkSize2D const size(getWidth(), getHeight());
    switch (mDeviceID) {
    case zkDevice_ABC::kDeviceXAML:
        mDevice = std::make_unique<zkGRAPH::zkDeviceXAML>(mSettings, size, mMetadata);
        break;
    case zkDevice_ABC::kDeviceJS:
        mDevice = std::make_unique<zkGRAPH::zkDeviceJS>(mSettings, size, mMetadata);
        break;
    case zkDevice_ABC::kDeviceSWF:
        mDevice = std::make_unique<zkGRAPH::zkDeviceSWF>(mSettings, size, mMetadata);
        break;
    case zkDevice_ABC::kDeviceSVG:
        // Only while the output manager's switch for it is on; it is off.
        mDevice = std::make_unique<zkGRAPH::zkDeviceSVG>(mSettings, size, mMetadata);
        break;
    case zkDevice_ABC::kDevicePDF:
        // The output manager never asks for it: chart PDF output goes through CoreGraphics.
        mDevice = std::make_unique<zkGRAPH::zkDevicePDF>(mSettings, size, mMetadata);
        break;
    default:
        // Dropping the device of an earlier open makes the following close return at once instead
        // of writing an old document again.
        mDevice.reset();
        return;
    }
    mDevice->open();
}

void zkDevice_CONVERT::close()
{
    if (!mDevice)
        return;
    // The device must be closed before getOutput, because it writes its document between open and
    // close. It stays in mDevice afterwards, so getDevice still returns it.
    mDevice->close();
    zkGRAPH::zkStreamBinary stream;
    zkImageProperties properties = stream.getImageProperties();
    // The format is put on the stream before the device fills it, so it is already there when
    // getOutput runs.
    properties.setImageFormatID(outputFormatOf(mDeviceID));
    stream.setImageProperties(properties);
    mDevice->getOutput(stream);
    writeOutput(stream.getData(), mDeviceID == zkDevice_ABC::kDeviceSWF);
}

void zkDevice_CONVERT::writeOutput(const std::vector<unsigned char>& bytes, bool asStream)
{
    // The cast gives null both for an empty target list and for a clipboard target. Only the last
    // target is considered, even if an earlier one is a file.
    auto* file = dynamic_cast<zkWriteFile_MAC*>(getLastTarget());
    if (!file)
        return;  // only a file target takes the document
    // The name has to be prepared before anything is written; if that fails, the error is passed
    // on and no bytes go out.
    file->prepareFileName();
    if (file->isError()) {
        setError(file->getError());
        return;
    }
    // The document goes out byte for byte (its text is UTF-8).
    if (asStream) {
        // Wrapping the bytes in a string stream selects the other writeStream overload; close asks
        // for this only for SWF.
        zkGRAPH::zkStreamStringOut text;
        text.write(bytes);
        file->writeStream(text);
    } else {
        file->writeStream(bytes);
    }
    if (file->isError())
        setError(file->getError());
}

zkGRAPH::zkImage zkDevice_CONVERT::convertImage(const zkImage_OLD* image) const
{
    // A null image or one without a source ends up as kUnknown and so takes the empty-bytes branch
    // below, not the clipboard one.
    zkReadExternal* source = image && image->hasSource() ? image->getSource() : nullptr;
    short const kind = source ? source->getSourceID() : zkExternal::kUnknown;
    if (kind == zkExternal::kClipboard)
        return zkGRAPH::zkImage();
    if (kind != zkExternal::kFile)
        return zkGRAPH::zkImage(zkGRAPH::zkStreamBinary());
    std::string const path = zkFile_OLD::toPlatformPath(source->getInfo());
    std::string posix;
    // Both steps can fail, an empty platform path or a failed POSIX conversion, and either one
    // gives the same empty image as a clipboard picture.
    if (path.empty() || zkplatform::toPosixPath(path, posix) != zkplatform::kFileNoError)
        return zkGRAPH::zkImage();
    zkGRAPH::zkString_v3 const text(posix, zkGRAPH::zkString_v3::kEncodingUTF8);
    return zkGRAPH::zkImage(zkGRAPH::zkFilePath(text), zkGRAPH::zkMetadata_v3());
}

long zkDevice_CONVERT::getNumOfStreams() const
{
    return mDeviceID == zkDevice_ABC::kDeviceQuartz ? 2 : 0;
}

zkWriteStream_MAC* zkDevice_CONVERT::getNthStream(long n) const
{
    if (mDeviceID != zkDevice_ABC::kDeviceQuartz)
        return nullptr;
    // Indexes start at 0: the PDF stream first, then the JPG stream; any other index gives null.
    if (n == 0)
        return mPDFStream.get();
    if (n == 1)
        return mJPGStream.get();
    return nullptr;
}

void zkDevice_CONVERT::setClipRect(const float* rect)
{
    setClipRect(rect, zkClip2D::kRegionIntersection);
}

void zkDevice_CONVERT::setClipRect(const float* rect, short mode)
{
    // The array holds two corners, while the overload called takes an origin and a size: {10, 20,
    // 110, 70} becomes 10, 20, 100, 50. A null rect leaves the clip as it is.
    if (rect)
        setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], mode);
}

void zkDevice_CONVERT::drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1,
                                  float y1, float x2, float y2, const float* bounds)
{
    // Unlike the other shadow overloads, this one also requires a visible stroke and a shadow that
    // reports itself as present.
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    float const dx = shadow->getXOffset(), dy = shadow->getYOffset();
    // Passing the shadow's paint selects the paint overload; passing the shadow itself would call
    // this method again without end. With offsets 3 and 4, a start at (10, 20) moves to (13, 24).
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void zkDevice_CONVERT::drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                       const std::vector<float>& xs,
                                       const std::vector<float>& ys, const float* bounds)
{
    if (!shadow)
        return;
    // The shifted points go into local lists because the caller's lists are const and may still be
    // needed for the unshifted shape.
    std::vector<float> sx, sy;
    shifted(xs, ys, shadow->getXOffset(), shadow->getYOffset(), sx, sy);
    drawLineArray2D(stroke, shadow->getPaint(), sx, sy, bounds);
}

void zkDevice_CONVERT::drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                     const std::vector<float>& xs, const std::vector<float>& ys,
                                     const float* bounds, bool closed)
{
    if (!shadow)
        return;
    std::vector<float> sx, sy;
    shifted(xs, ys, shadow->getXOffset(), shadow->getYOffset(), sx, sy);
    drawPolygon2D(stroke, shadow->getPaint(), sx, sy, bounds, closed);
}

void zkDevice_CONVERT::fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                                     const std::vector<float>& ys, const float* bounds,
                                     short winding)
{
    if (!shadow)
        return;
    std::vector<float> sx, sy;
    shifted(xs, ys, shadow->getXOffset(), shadow->getYOffset(), sx, sy);
    fillPolygon2D(shadow->getPaint(), sx, sy, bounds, winding);
}

void zkDevice_CONVERT::drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                  const std::vector<short>& verbs, const std::vector<float>& xs,
                                  const std::vector<float>& ys, const float* bounds)
{
    if (!shadow)
        return;
    std::vector<float> sx, sy;
    shifted(xs, ys, shadow->getXOffset(), shadow->getYOffset(), sx, sy);
    // The verbs pass through unchanged, since a shift moves points but alters neither their number
    // nor their order.
    drawPath2D(stroke, shadow->getPaint(), verbs, sx, sy, bounds);
}

void zkDevice_CONVERT::fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                                  const std::vector<float>& xs, const std::vector<float>& ys,
                                  const float* bounds, short winding)
{
    if (!shadow)
        return;
    std::vector<float> sx, sy;
    shifted(xs, ys, shadow->getXOffset(), shadow->getYOffset(), sx, sy);
    fillPath2D(shadow->getPaint(), verbs, sx, sy, bounds, winding);
}

void zkDevice_CONVERT::drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type,
                                  float size, float x, float y)
{
    if (!shadow)
        return;
    // The shadow's single paint fills both paint parameters, so the whole symbol takes one color.
    // Only the position moves; the size stays.
    drawSymbol(stroke, shadow->getPaint(), shadow->getPaint(), type, size,
               x + shadow->getXOffset(), y + shadow->getYOffset());
}

zkGRAPH::zkColor zkDevice_CONVERT::convertColor(const zkColor_OLD* color) const
{
    // No color means opaque black, not transparent.
    if (!color)
        return zkGRAPH::zkColor(0.0, 0.0, 0.0, 1.0);
    // Channels run from 0 to 255 and become 0 to 1, so 51 gives 0.2; dividing by 255.0 keeps the
    // fraction. Alpha is passed on unscaled because it is already a factor.
    return zkGRAPH::zkColor(color->getRed() / 255.0, color->getGreen() / 255.0,
                            color->getBlue() / 255.0, color->getAlphaFactor());
}

zkGRAPH::zkSettings zkDevice_CONVERT::convertUserSettings(const zkUserSettings*) const
{
    // The argument is ignored, so every caller gets default settings, null or not.
    return zkGRAPH::zkSettings();
}

zkGRAPH::zkPath2D zkDevice_CONVERT::convertPath(const std::vector<short>& verbs,
                                                const std::vector<float>& xs,
                                                const std::vector<float>& ys,
                                                short fillRule) const
{
    zkPath2D path(fillRule);
    std::size_t const n = std::min(xs.size(), ys.size());
    // k is the index of the first point not yet used. Each verb takes its points from there, and k
    // moves on only after the verb has been carried out.
    std::size_t k = 0;
    auto point = [&](std::size_t i) { return zkPoint2D(xs[i], ys[i]); };
    for (short const verb : verbs) {
        // Close and unknown verbs need no points, so they leave k where it is; an unknown verb is
        // skipped without shifting the points of those after it.
        std::size_t need = 0;
        if (verb == zkPath2D_OLD::kVerbMoveTo || verb == zkPath2D_OLD::kVerbLineTo)
            need = 1;
        else if (verb == zkPath2D_OLD::kVerbQuadraticTo)
            need = 2;
        else if (verb == zkPath2D_OLD::kVerbCubicTo)
            need = 3;
        // With move, quadratic and only two points, the move uses one, then 1 + 2 exceeds 2 and
        // the loop stops. The path built so far is returned, and no index runs past the lists.
        if (k + need > n)
            break;  // the verbs ask for more points than the lists hold
        switch (verb) {
        case zkPath2D_OLD::kVerbMoveTo:
            path.moveTo(point(k));
            break;
        case zkPath2D_OLD::kVerbLineTo:
            path.lineTo(point(k));
            break;
        case zkPath2D_OLD::kVerbQuadraticTo:
            path.quadraticTo(point(k), point(k + 1));
            break;
        case zkPath2D_OLD::kVerbCubicTo:
            path.cubicTo(point(k), point(k + 1), point(k + 2));
            break;
        case zkPath2D_OLD::kVerbClose:
            path.close();
            break;
        default:
            break;
        }
        k += need;
    }
    return path;
}

zkGRAPH::zkPath2D zkDevice_CONVERT::convertSymbol(short type, float size, float x,
                                                  float y) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    double const s = size, h = s / 2.0, cx = x, cy = y;
    // The box around the center, with T the smaller y. Size 10 at (50, 50) gives L and T 45, R and
    // B 55.
    double const L = cx - h, T = cy - h, R = cx + h, B = cy + h;
    auto segment = [&path](double x1, double y1, double x2, double y2) {
        path.moveTo(zkPoint2D(x1, y1));
        path.lineTo(zkPoint2D(x2, y2));
    };
    // Starts at the first point, draws lines to the rest and closes back, so callers list each
    // corner once.
    auto polygon = [&path](std::initializer_list<zkPoint2D> points) {
        bool first = true;
        for (auto const& p : points) {
            if (first)
                path.moveTo(p);
            else
                path.lineTo(p);
            first = false;
        }
        path.close();
    };
    switch (type) {
    // Two separate segments, each with its own move, so no line joins the strokes.
    case zkBasicSymbol::kCross:
        segment(L, T, R, B);
        segment(R, T, L, B);
        break;
    case zkBasicSymbol::kBullet:
    case zkBasicSymbol::kCircle:
        // From the top point round and back to it, as two half turns (an arc whose ends
        // meet draws nothing).
        path.moveTo(zkPoint2D(cx, T));
        path.arcTo(zkPoint2D(cx, B), h, true);
        path.arcTo(zkPoint2D(cx, T), h, true);
        break;
    case zkBasicSymbol::kSquare:
    case zkBasicSymbol::kHollowSquare:
        polygon({{L, T}, {R, T}, {R, B}, {L, B}});
        break;
    case zkBasicSymbol::kDiamond:
    case zkBasicSymbol::kHollowDiamond:
        polygon({{cx, T}, {R, cy}, {cx, B}, {L, cy}});
        break;
    case zkBasicSymbol::kDownTriangle:
    case zkBasicSymbol::kHollowDownTriangle:
        polygon({{L, T}, {R, T}, {cx, B}});
        break;
    case zkBasicSymbol::kUpTriangle:
    case zkBasicSymbol::kHollowUpTriangle:
        polygon({{L, B}, {R, B}, {cx, T}});
        break;
    case zkBasicSymbol::kPlus:
        segment(cx, T, cx, B);
        segment(L, cy, R, cy);
        break;
    // The centered bars reach half the size to either side, giving a total length equal to size.
    case zkBasicSymbol::kHBar:
        segment(L, cy, R, cy);
        break;
    case zkBasicSymbol::kVBar:
        segment(cx, T, cx, B);
        break;
    // The one-sided bars start or end at the center and reach the full size, not half: size 10 at
    // (50, 50) runs from x 40 to 50.
    case zkBasicSymbol::kLeftBar:
        segment(cx - s, cy, cx, cy);
        break;
    case zkBasicSymbol::kRightBar:
        segment(cx, cy, cx + s, cy);
        break;
    case zkBasicSymbol::kTopBar:
        segment(cx, cy - s, cx, cy);
        break;
    case zkBasicSymbol::kBottomBar:
        segment(cx, cy, cx, cy + s);
        break;
    // An unknown type returns an empty path, not an error.
    default:
        break;
    }
    return path;
}
