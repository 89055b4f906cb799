/*
 * Builds a stroke from an XML node or from given values, owns its optional paint, pen and dash
 * style, and answers for its colour, thickness and parts. setUp takes the attributes first and
 * then hands child elements to setDashing, setPen or setPaint by their element id. Lengths stay
 * unresolved until they are read, so setRefSize has to come before a percentage is used. Pens are
 * told apart by class id, and calls that aren't virtual go through a cast to the matching kind.
 * alignPath returns a scaled copy and leaves its input alone.
 */
#include "zkStroke.h"

#include "zkAppearanceParts.h"
#include "zkDashStyle.h"
#include "zkPaintFactory.h"
#include "zkPaint_ABC.h"
#include "zkPath2D.h"
#include "zkPenBasic.h"
#include "zkPenMarker.h"
#include "zkPenText.h"
#include "zkPenWave.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;

namespace {

// Thinner strokes need no room made for them.
constexpr double kThicknessAlignMin = 0.0001;

// The caller owns the new pen. The cases have to match isPen: an id accepted there but missing
// here would leave the stroke with no pen, and one known just here would be sent to setPaint.
std::unique_ptr<zkPen_ABC> createPen(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
{
    switch (node.getElementID()) {
    case zkXMLElement::kPenBasic:
        return std::make_unique<zkPenBasic>(settings, counter, node);
    case zkXMLElement::kPenWave:
        return std::make_unique<zkPenWave>(settings, counter, node);
    case zkXMLElement::kPenMarker:
        return std::make_unique<zkPenMarker>(settings, counter, node);
    case zkXMLElement::kPenText:
        return std::make_unique<zkPenText>(settings, counter, node);
    default:
        return nullptr;
    }
}

bool isPen(long elementID)
{
    return elementID == zkXMLElement::kPenBasic || elementID == zkXMLElement::kPenWave ||
           elementID == zkXMLElement::kPenMarker || elementID == zkXMLElement::kPenText;
}

// The pen base's setRefSize stops at the base; pens with caps pass it on to them.
void setPenRefSize(zkPen_ABC& pen, zkSize2D const& size)
{
    // setRefSize isn't virtual, so the static type picks the one that runs. A further pen built on
    // zkPenLine_ABC needs its id added to this test.
    if (pen.getClassID() == zkPen_ABC::kBasic || pen.getClassID() == zkPen_ABC::kWave)
        static_cast<zkPenLine_ABC&>(pen).setRefSize(size);
    else
        pen.setRefSize(size);
}

// The factor and offset of one dimension: the extent grows (in) or shrinks (out) by t about
// its middle. An extent no wider than t keeps its place: shrinking it would fold it over.
void alignDimension(long align, double start, double extent, double t, double& factor,
                    double& offset)
{
    factor = 1.0;
    offset = 0.0;
    // This also keeps a zero extent, as of a level or upright line, away from the divisions below.
    if (extent <= t)
        return;
    // Take start 10, extent 100 and t 4. Growing gives the factor 1.04 and the offset -4 * (0.1 +
    // 0.5) = -2.4, so 10 goes to 8 and 110 to 112. Shrinking gives 0.96 and 2.4, so they go to 12
    // and 108. The middle, 60, stays put both times. Other alignments keep the identity.
    if (align == zkStroke::kAlignIn) {
        factor = 1.0 + t / extent;
        offset = -t * (start / extent + 0.5);
    } else if (align == zkStroke::kAlignOut) {
        factor = 1.0 - t / extent;
        offset = t * (start / extent + 0.5);
    }
}

// The dump of the pen's own kind, its base block included.
zkString_v3 penDump(zkPen_ABC const& pen, long target, long what, long levels, long indent,
                    zkString_v3 const& path)
{
    // The serialize methods aren't virtual, so without the cast the fields of the kind itself
    // would be missing. An unknown id falls back to the base block.
    switch (pen.getClassID()) {
    case zkPen_ABC::kBasic:
        return static_cast<zkPenBasic const&>(pen).serialize(target, what, levels, indent, path);
    case zkPen_ABC::kWave:
        return static_cast<zkPenWave const&>(pen).serialize(target, what, levels, indent, path);
    case zkPen_ABC::kMarker:
        return static_cast<zkPenMarker const&>(pen).serialize(target, what, levels, indent, path);
    case zkPen_ABC::kText:
        return static_cast<zkPenText const&>(pen).serialize(target, what, levels, indent, path);
    default:
        return pen.serialize(target, what, levels, indent, path);
    }
}

} // namespace

zkStroke::zkStroke(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node), mThickness(kThicknessLengthDefault, kThicknessTypeDefault),
      mAlign(kAlignAutomatic), mRefSize(zkSize2D(0.0, 0.0))
{
    // setUp overwrites just what the node names, so the defaults in the initialiser list have to
    // be in place first.
    setUp(node);
}

// Colour and opacity are both set, so useSolidColor holds, and the stroke starts with no paint,
// pen or dash style.
zkStroke::zkStroke(zkSettings const& settings, zkObjectCounter& counter,
                   zkLength const& thickness, int32_t align, zkColor const& color,
                   double opacity)
    : mIdentity(settings, counter, zkXMLElement::kStroke), mThickness(thickness), mAlign(align),
      mColor(color), mOpacity(opacity), mRefSize(zkSize2D(0.0, 0.0))
{
}

zkStroke::zkStroke(zkStroke const& other)
    : mIdentity(other.mIdentity), mThickness(other.mThickness), mAlign(other.mAlign),
      mColor(other.mColor), mOpacity(other.mOpacity), mPaint(cloneOf(other.mPaint)),
      mPen(cloneOf(other.mPen)), mDashing(cloneOf(other.mDashing)), mRefSize(other.mRefSize)
{
}

zkStroke& zkStroke::operator=(zkStroke const& other)
{
    if (this != &other) {
        // The clones are made before a member changes, so a clone that throws leaves this stroke
        // as it was.
        std::unique_ptr<zkPaint_ABC> paint = cloneOf(other.mPaint);
        std::unique_ptr<zkPen_ABC> pen = cloneOf(other.mPen);
        std::unique_ptr<zkDashStyle> dashing = cloneOf(other.mDashing);
        mIdentity = other.mIdentity;
        mThickness = other.mThickness;
        mAlign = other.mAlign;
        mColor = other.mColor;
        mOpacity = other.mOpacity;
        mPaint = std::move(paint);
        mPen = std::move(pen);
        mDashing = std::move(dashing);
        mRefSize = other.mRefSize;
    }
    return *this;
}

// Defined here, where the paint, pen and dash style are complete types: the header just declares
// them, and unique_ptr needs the full type to delete.
zkStroke::~zkStroke() = default;

zkStroke* zkStroke::clone() const
{
    return new zkStroke(*this);
}

void zkStroke::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstPenThickness:
            mThickness = attributes.getLength(i);
            break;
        case C::kAttrConstPenAlignment:
            mAlign = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstColor:
            mColor = attributes.getColor(i);
            break;
        case C::kAttrConstOpacity:
            mOpacity = attributes.getRealValue(i);
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        long const id = child.getElementID();
        // Negative ids are dropped before the dispatch, as the last branch would pass them to
        // setPaint, which clears the paint it finds.
        if (id < 0)
            continue;
        if (id == zkXMLElement::kDashStyle)
            setDashing(child);
        else if (isPen(id))
            setPen(child);
        else
            setPaint(child);
    }
}

void zkStroke::setPen(zkXMLNode const& node)
{
    // The old pen goes first, so if building the new one throws, the stroke is left without a pen.
    // The new pen isn't told the stroke's reference size here; call setRefSize afterwards if it
    // has relative lengths. The same holds for setPaint and setDashing.
    mPen.reset();
    mPen = createPen(getSettings(), getCounter(), node);
}

void zkStroke::setPaint(zkXMLNode const& node)
{
    mPaint.reset();
    mPaint = zkPaintFactory::createPaint(getSettings(), getCounter(), node);
}

void zkStroke::setDashing(zkXMLNode const& node)
{
    mDashing.reset();
    mDashing = std::make_unique<zkDashStyle>(getSettings(), getCounter(), node);
}

zkPaint_ABC const& zkStroke::getPaint() const
{
    return zkAppearanceParts::partOf(mPaint, "getPaint", __FILE__, __LINE__);
}

zkPen_ABC const& zkStroke::getPen() const
{
    return zkAppearanceParts::partOf(mPen, "getPen", __FILE__, __LINE__);
}

zkDashStyle const& zkStroke::getDashing() const
{
    return zkAppearanceParts::partOf(mDashing, "getDashing", __FILE__, __LINE__);
}

bool zkStroke::isDashed() const
{
    // A dash style can be present and still say that it isn't dashed, so hasDashing doesn't answer
    // this.
    return mDashing && mDashing->isDashed();
}

bool zkStroke::useSolidColor() const
{
    return mColor || !mPaint;
}

zkColor zkStroke::getSolidColor() const
{
    return zkAppearanceParts::colorWithOpacity(mColor, mOpacity, kColorDefault);
}

void zkStroke::setRefSize(zkSize2D const& size)
{
    // The pen keeps a reference size of its own, so updating just the stroke's would leave the
    // pen's relative lengths on the old one.
    mRefSize = zkReferenceSize2D(size);
    if (mPaint)
        zkPaintFactory::setRefSize(*mPaint, size);
    if (mPen)
        setPenRefSize(*mPen, size);
    if (mDashing)
        mDashing->setRefSize(size);
}

zkPath2D zkStroke::alignPath(zkPath2D const& path) const
{
    // A percentage thickness depends on the reference size, so the result fits the size set at
    // this moment.
    double const t = getThickness();
    if (t < kThicknessAlignMin)
        return path;
    zkRect2D const& bounds = path.getBounds();
    double sx, dx, sy, dy;
    alignDimension(mAlign, bounds.getLeft(), bounds.getWidth(), t, sx, dx);
    alignDimension(mAlign, bounds.getTop(), bounds.getHeight(), t, sy, dy);
    std::vector<zkPoint2D> points = path.getPoints();
    // Control points are mapped like the others. Scaling and shifting carry a curve over exactly,
    // and the number of points is unchanged, so the old verbs still fit.
    for (zkPoint2D& p : points)
        p.set(p.getX() * sx + dx, p.getY() * sy + dy);
    zkPath2D aligned(path.getFillRule());
    aligned.set(path.getVerbs(), points);
    return aligned;
}

zkString_v3 zkStroke::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // The count drops by one per nested block and stops at zero. A negative count never gets
    // there, so it sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kThicknessLengthMin", kThicknessLengthMin);
        writer.addConstant(out, "tReal", "kThicknessLengthMax", kThicknessLengthMax);
        writer.addConstant(out, "tReal", "kThicknessLengthDefault", kThicknessLengthDefault);
        writer.addConstant(out, "tSInt", "kThicknessTypeDefault", kThicknessTypeDefault);
        writer.addConstant(out, "tReal", "kMiterLimitMin", kMiterLimitMin);
        writer.addConstant(out, "tReal", "kMiterLimitMax", kMiterLimitMax);
        writer.addConstant(out, "tReal", "kMiterLimit", kMiterLimit);
        writer.addConstant(out, "tReal", "kOpacityDefault", kOpacityDefault);
        writer.addConstant(out, "tSInt", "kColorDefault", kColorDefault);
        writer.addConstant(out, "tSInt", "kAlignDefault", static_cast<long>(kAlignDefault));
        writer.addConstant(out, "tChar", "kAlignNames", kNumOfAlignConst, kAlignNames);
        writer.addConstant(out, "tSInt", "kLineCapCustom", static_cast<long>(kLineCapCustom));
        writer.addConstant(out, "tChar", "kLineCapNames", kNumOfLineCapConst, kLineCapNames);
        writer.addConstant(out, "tChar", "kLineJoinNames", kNumOfLineJoinConst, kLineJoinNames);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "zkLength", "mThickness", mThickness);
        writer.addVariable(out, "tSInt", "mAlign", static_cast<long>(mAlign));
        zkAppearanceParts::addOptional(writer, out, "zkColor*", "mColor", mColor);
        zkAppearanceParts::addOptional(writer, out, "tReal*", "mOpacity", mOpacity);
        if (mPaint)
            out << zkPaintFactory::serialize(*mPaint, target, what, levels - 1, indent + 1,
                                             childPath);
        else
            writer.addVariable(out, "zkPaint_ABC*", "mPaint", "ZK_NULL_PTR");
        if (mPen)
            out << penDump(*mPen, target, what, levels - 1, indent + 1, childPath);
        else
            writer.addVariable(out, "zkPen_ABC*", "mPen", "ZK_NULL_PTR");
        zkAppearanceParts::addPart(writer, out, "zkDashStyle*", "mDashing", mDashing.get(),
                                   target, what, levels, indent, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
