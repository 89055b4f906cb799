/*
 * Works out where the arrows of a vector plot begin and end, how large their head and tail shapes
 * are and how far they reach. Magnitudes are taken relative to the largest one in the chart, which
 * is calculated on demand and then kept. Drawing goes through getEnds and setUpArrow, the box
 * through mergeArrow; both rely on placeArrow and getSizes, so a change to the geometry there
 * reaches the drawn arrows and the clip alike.
 */
#include "zkVectorArrows.h"

#include "zkAssign.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkStroke_OLD.h"
#include "zkString_v3.h"

#include <cmath>

using zkGRAPH::zkMath;

void zkVectorArrows::setDefaults()
{
    maxArrowLength = kDefaultMaxArrowLength;
    doScaleArrowheads = kDefaultDoScaleArrowheads;
    arrowheadType = kDefaultArrowheadType;
    arrowtailType = kDefaultArrowtailType;
    maxArrowheadSize = kDefaultMaxArrowheadSize;
    maxArrowtailSize = kDefaultMaxArrowtailSize;
    arrowAnchor = kDefaultArrowAnchor;
    doRecalcMaxMagnitude = true;
    maxMagnitude = 0.0;
    doRecalcBounds = true;
    bounds.reset();
}

// The sixth argument is accepted and read by nothing.
void zkVectorArrows::assignOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    maxArrowLength = statement->getFloat(o, static_cast<float>(kDefaultMaxArrowLength));
    doScaleArrowheads = statement->getBoolean(o + 1, kDefaultDoScaleArrowheads);
    // Both lists name the head first and the tail second, so a list of one item sets the head and
    // leaves the tail alone.
    long const types = statement->getNumOfItems(o + 2);
    if (types > 0)
        arrowheadType = statement->getNthShort(o + 2, 0);
    if (types > 1)
        arrowtailType = statement->getNthShort(o + 2, 1);
    long const sizes = statement->getNumOfItems(o + 3);
    if (sizes > 0)
        maxArrowheadSize = statement->getNthFloat(o + 3, 0);
    if (sizes > 1)
        maxArrowtailSize = statement->getNthFloat(o + 3, 1);
    arrowAnchor = statement->getShort(o + 4, static_cast<short>(kDefaultArrowAnchor));
}

double zkVectorArrows::getMaxMagnitude(const zkBaseChart& chart) const
{
    if (doRecalcMaxMagnitude)
        calculateMaxMagnitude(chart);
    return maxMagnitude;
}

// Negative magnitudes never raise the maximum above 0.
void zkVectorArrows::calculateMaxMagnitude(const zkBaseChart& chart) const
{
    // Starting at 0 leaves a chart without series or positive magnitudes at 0, which getEnds and
    // calculateBounds take as "no arrows". std::fmax passes over a NaN operand, so one such series
    // maximum does not spoil the result.
    maxMagnitude = 0.0;
    for (long s = 0; s < chart.getNumOfChartSeries(); ++s)
        maxMagnitude = std::fmax(maxMagnitude, chart.getMaxValue(s, 2));
    doRecalcMaxMagnitude = false;
}

namespace {

// Tail and head of an arrow of that length and direction whose anchor lies at point.
void placeArrow(const float* point, double length, double degrees, long anchor, float* tail,
                float* head)
{
    double const a = zkMath::degToRad(degrees);
    double const dx = length * std::cos(a);
    double const dy = length * std::sin(a);
    // The share of the length that lies behind the point. Any anchor value other than head or mid
    // acts as the tail anchor. Length 10 at 90 degrees, anchored in the middle at (100, 50), runs
    // from (100, 45) to (100, 55).
    double const back = anchor == zkVectorArrows::kArrowAnchorHead  ? 1.0
                        : anchor == zkVectorArrows::kArrowAnchorMid ? 0.5
                                                                    : 0.0;
    tail[0] = static_cast<float>(point[0] - back * dx);
    tail[1] = static_cast<float>(point[1] - back * dy);
    head[0] = static_cast<float>(point[0] + (1.0 - back) * dx);
    head[1] = static_cast<float>(point[1] + (1.0 - back) * dy);
}

} // namespace

void zkVectorArrows::getSizes(double f, double& tailSize, double& headSize) const
{
    // With scaling, the shapes shrink along with the arrow: f = 0.25 and a maximum of 12 give 3.
    // Without it, even the shortest drawn arrow carries shapes of full size.
    tailSize = doScaleArrowheads ? f * maxArrowtailSize : maxArrowtailSize;
    headSize = doScaleArrowheads ? f * maxArrowheadSize : maxArrowheadSize;
}

bool zkVectorArrows::getEnds(const zkBaseChart& chart, const float* point, long s, long i,
                             float* tail, float* head, double& f) const
{
    if (!chart.isValidValue(s, 2, i))
        return false;
    double const m = getMaxMagnitude(chart);
    // Guards the division below when no magnitude in the chart is positive.
    if (m <= 0.0)
        return false;
    // With a largest magnitude of 20 and a longest arrow of 30, magnitude 5 gives f = 0.25 and
    // length 7.5.
    f = chart.getValue(s, 2, i) / m;
    double const length = f * maxArrowLength;
    // Drops negative magnitudes as well as zero ones, since their length is below the limit too.
    // At this point f is already written but tail and head are not, so callers may use the ends
    // only after true.
    if (length < kEpsilon)
        return false;
    placeArrow(point, length, chart.getValue(s, 3, i), arrowAnchor, tail, head);
    return true;
}

bool zkVectorArrows::setUpArrow(const zkBaseChart& chart, zkLine2D_OLD& line, const float* point,
                                long s, long i) const
{
    float tail[2];
    float head[2];
    double f = 0.0;
    // Returns before the line is touched, so an item without an arrow leaves it unchanged.
    if (!getEnds(chart, point, s, i, tail, head, f))
        return false;
    // The tail must be the first point and the head the second, because the shapes are attached by
    // the line's beginning and end.
    line.setP1(tail[0], tail[1]);
    line.setP2(head[0], head[1]);
    double tailSize = 0.0;
    double headSize = 0.0;
    getSizes(f, tailSize, headSize);
    addShape(line, zkLine2D_OLD::kArrowOnTheEnd, arrowheadType, headSize);
    addShape(line, zkLine2D_OLD::kArrowAtTheBeginning, arrowtailType, tailSize);
    return true;
}

// Squares and bullets have no shape of their own: the line ends plainly there. The line draws
// the head itself from its numbers, without a symbol of its own.
void zkVectorArrows::addShape(zkLine2D_OLD& line, short location, long type, double size)
{
    // A scaled size can shrink to nothing, and a size of zero or less adds no shape.
    if (size <= kEpsilon)
        return;
    // All measures are fractions of the size: at size 10 the filled head passes 10, 5 and 0, the
    // one with inset 10, 5 and 2.5. Type none falls through to the default and adds nothing.
    auto const h = static_cast<float>(size);
    switch (type) {
    case kArrowheadPlain:
        line.addArrowWithoutSymbol(location, h, 0.7f * h, h, true);
        break;
    case kArrowheadFilled:
        line.addArrowWithoutSymbol(location, h, 0.5f * h, 0.0f, false);
        break;
    case kArrowHeadFilledWithInset:
        line.addArrowWithoutSymbol(location, h, 0.5f * h, 0.25f * h, false);
        break;
    default:
        break;
    }
}

std::unique_ptr<zkLine2D_OLD> zkVectorArrows::createLine(const zkBaseChart& chart, long s,
                                                         bool shadow)
{
    auto line = std::make_unique<zkLine2D_OLD>(chart.getUserSettings());
    line->setBorderStroke(chart.getLineStroke(s));
    // Only the paint tells a shadow line from a normal one here; addVectors moves the points by
    // the shadow offsets.
    line->setBorderPaint(shadow ? chart.getShadowPaint(s) : chart.getLinePaint(s));
    line->setBorderStrokeCap(zkStroke_OLD::kCapFlat);
    return line;
}

void zkVectorArrows::mergeArrow(const float* point, double length, double degrees) const
{
    float tail[2];
    float head[2];
    placeArrow(point, length, degrees, arrowAnchor, tail, head);
    bounds.merge(zkGRAPH::zkRect2D(zkGRAPH::zkPoint2D(tail[0], tail[1]),
                                   zkGRAPH::zkPoint2D(head[0], head[1])));
    double tailSize = 0.0;
    double headSize = 0.0;
    // Recovers f from the length, as calculateBounds passes the magnitude already scaled: 7.5 of
    // 30 is 0.25 again. The test avoids dividing by a longest arrow of zero.
    getSizes(maxArrowLength > 0.0 ? length / maxArrowLength : 0.0, tailSize, headSize);
    // A square centred on the tail: size 12 at (100, 50) starts at (94, 44). The shape type is not
    // looked at, so a tail of type none still widens the box by its size.
    bounds.merge(zkGRAPH::zkRect2D(tail[0] - tailSize / 2.0, tail[1] - tailSize / 2.0, tailSize,
                                   tailSize));
    bounds.merge(zkGRAPH::zkRect2D(head[0] - headSize / 2.0, head[1] - headSize / 2.0, headSize,
                                   headSize));
}

void zkVectorArrows::dump() const
{
    zkLogFile::write(L"tReal mMaxArrowLength:       ", maxArrowLength);
    zkLogFile::write(L"bool  mDoScaleArrowheads:    ", doScaleArrowheads);
    zkLogFile::write(L"long  mArrowheadType:        ", arrowheadType);
    zkLogFile::write(L"long  mArrowtailType:        ", arrowtailType);
    zkLogFile::write(L"tReal mMaxArrowheadSize:     ", maxArrowheadSize);
    zkLogFile::write(L"tReal mMaxArrowtailSize:     ", maxArrowtailSize);
    zkLogFile::write(L"long  mArrowAnchor:          ", arrowAnchor);
    // Written as stored, without going through getMaxMagnitude, so a dump starts no calculation.
    // While this flag is true, the maximum below is not up to date.
    zkLogFile::write(L"bool  mDoRecalcMaxMagnitude: ", doRecalcMaxMagnitude);
    zkLogFile::write(L"tReal mMaxMagnitude:         ", maxMagnitude);
}
