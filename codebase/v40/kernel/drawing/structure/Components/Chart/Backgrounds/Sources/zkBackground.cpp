/*
 * Turns the statement for one chart plane into a closed path and hands that path to the layer
 * manager. A statement leaves either an outline or a picture, each replacing the other; set-up
 * then computes the figure from the chart's plot bounds and, where there is a picture, builds a
 * new path with it as the fill. Thickness and depth have to be stored before set-up, which derives
 * corners from them, and setUpLayer follows because it adds the path that set-up left. Errors of
 * the path, picture, layer and layer manager are taken over here, so callers can check this object
 * after each step.
 */
#include "zkBackground.h"

#include "zkArc2D.h"
#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkBaseChart.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBezierCubic2D.h"
#include "zkChart.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGrid.h"
#include "zkGridManager.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkTexturePaint_OLD.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

using zkGRAPH::zkMath;

namespace {

constexpr int kNumOfCorners = 4;

} // namespace

zkBackground::zkBackground(const zkUserSettings* settings, short planeIndex)
    : mClassName(kClassName), mUserSettings(settings)
{
    // setDefaults resets the plane index to undefined, so the index is stored after it. During
    // construction no override could run, which the qualified name makes plain.
    zkBackground::setDefaults();
    mPlaneIndex = planeIndex;
}

// For a null other, set returns at once and the object keeps the defaults and null settings.
zkBackground::zkBackground(const zkBackground* other)
    : mClassName(kClassName), mUserSettings(nullptr)
{
    zkBackground::setDefaults();
    zkBackground::set(other);
}

zkBackground::~zkBackground()
{
    deleteBackground();
    deletePicture();
    deleteError();
}

template <class Part, class... Args>
bool zkBackground::make(std::unique_ptr<Part>& part, const wchar_t* location, Args&&... args)
{
    // The old part goes first, so it is lost even when the allocation fails, and the arguments
    // must not point into the part being replaced. Exceptions other than bad_alloc pass through to
    // the caller.
    part.reset();
    try {
        part = std::make_unique<Part>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        part.reset();
        setError(zkError::kOutOfMemory, mClassName + location);
        return false;
    }
    return true;
}

void zkBackground::setDefaults()
{
    deleteBackground();
    deletePicture();
    mPlaneIndex = static_cast<short>(zkChart::kUndefinedPlaneIndex);
    mThickness = kDefaultThickness;
    mXDepth = kDefaultXDepth;
    mYDepth = kDefaultYDepth;
    // The box corners are working storage of setUp3DBackground, which fills all eight before it
    // reads a face; set can therefore leave them out.
    std::fill(std::begin(mXs), std::end(mXs), 0.0f);
    std::fill(std::begin(mYs), std::end(mYs), 0.0f);
}

void zkBackground::set(const zkBackground* other)
{
    if (!other || other == this)
        return;
    mUserSettings = other->mUserSettings;
    // A source in error hands over its settings and its error; the parts, plane and depths here
    // stay as they were.
    if (other->isError()) {
        takeError(other);
        return;
    }
    // make builds new objects from the other's parts, so each background owns its own. A failed
    // allocation is recorded but does not stop the copy: the remaining fields still follow.
    if (other->mBackground)
        make(mBackground, L"/createBackground/1", other->mBackground.get());
    else
        deleteBackground();
    if (other->mPicture)
        make(mPicture, L"/createPicture/1", other->mPicture.get());
    else
        deletePicture();
    mPlaneIndex = other->mPlaneIndex;
    mThickness = other->mThickness;
    mXDepth = other->mXDepth;
    mYDepth = other->mYDepth;
}

// Leaves at the first error, so a failed path may carry part of the look. Being static, this
// records nothing itself; the caller has to ask the path.
void zkBackground::setDefaultAppearance(zkPath2D_OLD* path)
{
    const zkBasicStroke stroke(kDefaultBorderWidth);
    path->setBorderStroke(&stroke);
    if (path->isError())
        return;
    const zkBasicPaint border(4, kDefaultBorderColor, kDefaultBorderPattern);
    path->setBorderPaint(&border);
    if (path->isError())
        return;
    const zkBasicPaint fill(4, kDefaultFillColor, kDefaultFillPattern);
    path->setFillPaint(&fill);
}

// The box is returned even when addRect or the look failed; the error then sits in the returned
// path.
std::unique_ptr<zkPath2D_OLD> zkBackground::makeDefaultBox(const zkUserSettings* settings)
{
    auto box = std::make_unique<zkPath2D_OLD>(settings, 5L);
    box->addRect();
    if (!box->isError())
        setDefaultAppearance(box.get());
    return box;
}

// With the offset at o on entry, the fill is read at o, the border stroke at o + 2, the border
// paint at o + 3 and the shadow at o + 5. The offset is not put back, so a caller that reads the
// same arguments for another path must restore it, as zkBackgroundManager::assign does.
void zkBackground::assignAppearance(zkPath2D_OLD* path, zkAssign* statement)
{
    path->assignFillPaint(statement);
    if (path->isError())
        return;
    statement->moveArgumentOffset(2);
    path->assignBorderStroke(statement);
    if (path->isError())
        return;
    statement->moveArgumentOffset(1);
    path->assignBorderPaint(statement);
    if (path->isError() || statement->getNumOfArguments() <= 5)
        return;
    statement->moveArgumentOffset(2);
    path->assignShadow(statement);
}

// Replaces any former path together with its appearance. After a failed allocation mBackground is
// null, so callers test isError before they touch it.
void zkBackground::createBackground()
{
    if (!make(mBackground, L"/createBackground/1", mUserSettings, 5L))
        return;
    setDefaultAppearance(mBackground.get());
    isBackgroundError();
}

void zkBackground::createPicture() { make(mPicture, L"/createPicture/1"); }

// Needs mPicture. Unlike createBackground it does not apply the default look, so the border is
// whatever a newly constructed path has.
void zkBackground::createPictureBackground()
{
    if (!make(mBackground, L"/createPictureBackground/1", mUserSettings))
        return;
    mBackground->setFillPaint(mPicture.get());
    isBackgroundError();
}

void zkBackground::deleteBackground() { mBackground.reset(); }

void zkBackground::deletePicture() { mPicture.reset(); }

bool zkBackground::isLayerError(const zkLayer_OLD& layer) { return takeError(&layer); }

// A missing path counts as no error. The return value lets set-up steps leave early.
bool zkBackground::isBackgroundError()
{
    if (!mBackground || !mBackground->isError())
        return false;
    setError(mBackground->getError());
    return true;
}

bool zkBackground::isPictureError()
{
    if (!mPicture || !mPicture->isError())
        return false;
    setError(mPicture->getError());
    return true;
}

// The last statement wins: an outline removes the picture and assignPicture removes the outline.
// An error left by an earlier step also ends the method at the test, by which time the picture is
// already gone.
void zkBackground::assign(zkAssign* statement)
{
    deletePicture();
    createBackground();
    if (isError())
        return;
    assignAppearance(mBackground.get(), statement);
    isBackgroundError();
}

void zkBackground::assignPicture(zkAssign* statement)
{
    deleteBackground();
    createPicture();
    if (isError())
        return;
    mPicture->assign(statement);
    isPictureError();
}

// An options statement changes nothing here; a derived class can override this to read it.
void zkBackground::assignOptions(zkAssign*) {}

bool zkBackground::isActive() const { return hasBackground() || hasPicture(); }
bool zkBackground::hasBackground() const { return mBackground != nullptr; }
bool zkBackground::hasPicture() const { return mPicture != nullptr; }

// Decides between the flat and the box set-up. Thickness 5 with depths 0 and 0 gives false,
// thickness 5 with depths 6 and 0 gives true. Values up to 0.001, negative ones included, count as
// none.
bool zkBackground::hasThickness() const
{
    return mThickness > 0.001f && (mXDepth > 0.001f || mYDepth > 0.001f);
}

short zkBackground::getPlaneIndex() const { return mPlaneIndex; }
float zkBackground::getThickness() const { return mThickness; }
float zkBackground::getXDepth() const { return mXDepth; }
float zkBackground::getYDepth() const { return mYDepth; }
void zkBackground::setPlaneIndex(short planeIndex) { mPlaneIndex = planeIndex; }
void zkBackground::setThickness(float thickness) { mThickness = thickness; }

void zkBackground::setDepth(float xDepth, float yDepth)
{
    mXDepth = xDepth;
    mYDepth = yDepth;
}

// Needs mBackground. Offset 0.5 serves the flat outline and 0 the box: a border of 5 gives 2.5 -
// 0.5 = 2 in the flat case, a border of 4 gives 2 for the box. The lower bound of 0 keeps a border
// thinner than the offset from producing a negative inset.
float zkBackground::borderInset(float offset) const
{
    if (!mBackground->hasStroke() || !mBackground->getBorderStroke())
        return 0.0f;
    const float width = mBackground->getBorderStroke()->getLineWidth();
    return std::max<float>(0.0f, zkMath::roundToShort(0.5f * width - offset));
}

// Needs at least one point. The last point is joined to the first by close, so callers list each
// corner once.
void zkBackground::addFigure(const float* xs, const float* ys, int n)
{
    mBackground->moveTo(xs[0], ys[0]);
    for (int k = 1; k < n; ++k)
        mBackground->lineTo(xs[k], ys[k]);
    mBackground->close();
}

// plot holds left, top, right, bottom with y growing downwards. Going towards the viewer by the
// full depth means xd to the left and yd down. With bounds 10, 20, 110, 70, depths 6 and 4 and h =
// 0, the floor runs (10,70), (4,74), (104,74), (110,70), and the opposite XY plane is the back
// wall moved to (4,74), (104,74), (104,24), (4,24). An undefined plane index adds no figure.
void zkBackground::addCartesianOutline(const float* plot, float h)
{
    const float l = plot[0], t = plot[1], r = plot[2], b = plot[3];
    const float xd = mXDepth, yd = mYDepth;
    switch (mPlaneIndex) {
    case zkChart::kXYPlaneIndex: {
        const float xs[] = {l + h, r - h, r - h, l + h};
        const float ys[] = {b - h, b - h, t + h, t + h};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    case zkChart::kXZPlaneIndex: {
        const float xs[] = {l + h, l + h - xd, r - h - xd, r - h};
        const float ys[] = {b - h, b - h + yd, b - h + yd, b - h};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    case zkChart::kYZPlaneIndex: {
        const float xs[] = {l + h, l + h, l + h - xd, l + h - xd};
        const float ys[] = {b - h, t + h, t + h + yd, b - h + yd};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    case zkChart::kOppositeXYPlaneIndex: {
        const float xs[] = {l + h - xd, r - h - xd, r - h - xd, l + h - xd};
        const float ys[] = {b - h + yd, b - h + yd, t + h + yd, t + h + yd};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    case zkChart::kOppositeXZPlaneIndex: {
        const float xs[] = {l + h - xd, r - h - xd, r + h, l - h};
        const float ys[] = {t - h + yd, t - h + yd, t - h, t - h};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    case zkChart::kOppositeYZPlaneIndex: {
        const float xs[] = {r + h, r + h, r + h - xd, r + h - xd};
        const float ys[] = {b - h, t + h, t + h + yd, b - h + yd};
        addFigure(xs, ys, kNumOfCorners);
        break;
    }
    default:
        return;
    }
    // Only the back wall and the floor cast a shadow.
    if (mPlaneIndex != zkChart::kXYPlaneIndex && mPlaneIndex != zkChart::kXZPlaneIndex)
        mBackground->setShadow(nullptr);
}

// The chain holds a start point followed by triples of two control points and an end point.
// Thirteen points give k = 1, 4, 7, 10 and thus four segments; points left over after the last
// full triple are ignored. With a centre, close runs from the end of the curve back to it, which
// makes a wedge.
void zkBackground::addCurveFigure(const zkGRAPH::zkBezierCubic2D& chain, const float* centre)
{
    const std::vector<zkGRAPH::zkPoint2D>& points = chain.getPoints();
    if (points.size() < 4)
        return;
    const float x0 = static_cast<float>(points[0].getX());
    const float y0 = static_cast<float>(points[0].getY());
    if (centre) {
        mBackground->moveTo(centre[0], centre[1]);
        mBackground->lineTo(x0, y0);
    } else {
        mBackground->moveTo(x0, y0);
    }
    for (std::size_t k = 1; k + 2 < points.size(); k += 3)
        mBackground->cubicTo(
            static_cast<float>(points[k].getX()), static_cast<float>(points[k].getY()),
            static_cast<float>(points[k + 1].getX()), static_cast<float>(points[k + 1].getY()),
            static_cast<float>(points[k + 2].getX()), static_cast<float>(points[k + 2].getY()));
    mBackground->close();
}

void zkBackground::addPieOutline(const zkBaseChart* chart, float h)
{
    // The inset comes off both sides, so the centre stays in place: a pie 100 wide with h = 2
    // becomes 96 wide and starts 48 left of its centre.
    const float w = chart->getPieWidth() - 2.0f * h;
    const float hgt = chart->getPieHeight() - 2.0f * h;
    // A border as wide as the pie leaves nothing inside it to fill.
    if (w <= 0.0f || hgt <= 0.0f)
        return;
    zkGRAPH::zkBezierCubic2D chain;
    chain.convertOval(chart->getPieCenterX() - 0.5f * chart->getPieWidth() + h,
                      chart->getPieCenterY() - 0.5f * chart->getPieHeight() + h, w, hgt);
    addCurveFigure(chain, nullptr);
}

void zkBackground::addCircularOutline(const zkBaseChart* chart, const float* plot, float h)
{
    const zkAxisManager* axes = chart->getAxisMngRef();
    const zkGridManager* grids = chart->getGridMngRef();
    // Without axes or grids there is no shape to follow, and the path stays without a figure.
    if (!axes || !grids)
        return;
    const float l = plot[0] + h, t = plot[1] + h;
    const float w = (plot[2] - plot[0]) - 2.0f * h, hgt = (plot[3] - plot[1]) - 2.0f * h;
    float centre[2];
    axes->getCenterPointDC(centre);
    switch (grids->getGridShape(mPlaneIndex)) {
    case zkGrid::kRect:
        mBackground->addRect(l, t, w, hgt);
        break;
    case zkGrid::kOval: {
        zkGRAPH::zkBezierCubic2D chain;
        // A full circle closes on itself; a wedge takes the arc branch below, where the centre is
        // passed on as the opening point.
        if (!axes->isWedge()) {
            chain.convertOval(l, t, w, hgt);
            addCurveFigure(chain, nullptr);
            break;
        }
        // The axis angles are in degrees and the arc takes radians. The arc itself stays open,
        // because addCurveFigure supplies the two straight sides through the centre.
        const zkGRAPH::zkArc2D arc(l, t, w, hgt, zkMath::degToRad(axes->getStartAngle()),
                                   zkMath::degToRad(axes->getArcAngle()), 0.0,
                                   zkGRAPH::zkArc2D::kShapeOpen);
        chain.convertArc(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(),
                         arc.getStartAngle(), arc.getArcAngle(), arc.getXAxisRotation());
        addCurveFigure(chain, centre);
        break;
    }
    case zkGrid::kPolygonal: {
        // Without spokes there are no corners to join.
        const long n = axes->getNumOfAxes();
        if (n < 1)
            break;
        // The corners are the axis end points themselves, so the inset h has no part in this
        // shape.
        float point[2];
        axes->getAxisEndPointDC(0, point);
        mBackground->moveTo(point[0], point[1]);
        for (long p = 1; p < n; ++p) {
            axes->getAxisEndPointDC(p, point);
            mBackground->lineTo(point[0], point[1]);
        }
        // Without the centre, close would cut straight from the last axis to the first across the
        // wedge.
        if (axes->isWedge())
            mBackground->lineTo(centre[0], centre[1]);
        mBackground->close();
        break;
    }
    default:
        break;
    }
}

// A pie is outlined by its own ellipse and the circular layouts by the shape of their grid;
// every other chart by the plane's corners.
void zkBackground::setUp2DBackground(const zkBaseChart* chart)
{
    if (!chart || !isActive())
        return;
    // The picture stays in mPicture, so each set-up builds the path around it anew.
    if (mPicture) {
        createPictureBackground();
        if (isError())
            return;
    }
    const float h = borderInset(0.5f);
    // The outline methods append figures, so the path is reset before one of them runs.
    mBackground->reset();
    const short id = chart->getChartID();
    if (id == zkChart::kPieChart)
        addPieOutline(chart, h);
    else if (id == zkChart::kPolarChart || id == zkChart::kRadarChart ||
             id == zkChart::kSpiderChart)
        addCircularOutline(chart, chart->getPlotBounds(), h);
    else
        addCartesianOutline(chart->getPlotBounds(), h);
    isBackgroundError();
}

void zkBackground::setUp3DBackground(const zkBaseChart* chart)
{
    if (!chart || !isActive())
        return;
    const float* plot = chart->getPlotBounds();
    const float l = plot[0], t = plot[1], r = plot[2], b = plot[3];
    // The depth angle goes straight into cos and sin, so it has to be in radians.
    const float sigma = chart->getDepthAngle();
    const float c = std::cos(sigma);
    const float s = std::sin(sigma);
    const float th = mThickness;
    // Unlike the flat set-up, this starts from createBackground, so a picture box has the default
    // border; the picture then replaces the default fill.
    if (mPicture) {
        createBackground();
        if (isError())
            return;
        mBackground->setFillPaint(mPicture.get());
        if (isBackgroundError())
            return;
    }
    const float h = borderInset(0.0f);
    mBackground->reset();
    float* x = mXs;
    float* y = mYs;
    // Corners k and k + 4 are joined by an edge of the box. base is the index of the first corner
    // of the face written out in the switch; the other face follows by adding dx and dy. These
    // starting values, one depth left and down, serve the floor and the side wall.
    float dx = -mXDepth;
    float dy = mYDepth;
    int base = 0;
    switch (mPlaneIndex) {
    case zkChart::kXYPlaneIndex: {
        const float xs[] = {l + h, r - h, r - h, l + h};
        const float ys[] = {b - h, b - h, t + h, t + h};
        std::copy_n(xs, 4, x + 4);
        std::copy_n(ys, 4, y + 4);
        base = 4;
        // The back wall is as deep as its thickness, not as the chart: thickness 10 at an angle of
        // 30 degrees shifts corners 0 to 3 by about -8.66 and +5 from corners 4 to 7.
        dx = -th * c;
        dy = th * s;
        break;
    }
    case zkChart::kXZPlaneIndex: {
        const float xs[] = {l + h, r - h, r - h, l + h};
        // The thickness lies below the plot's bottom edge, so corners 2 and 3 are on the floor's
        // upper surface.
        const float ys[] = {b - h + th, b - h + th, b - h, b - h};
        std::copy_n(xs, 4, x);
        std::copy_n(ys, 4, y);
        break;
    }
    case zkChart::kYZPlaneIndex: {
        // The thickness lies to the left of the plot, so corners 1 and 2 are on the side facing
        // it.
        const float xs[] = {l + h - th, l + h, l + h, l + h - th};
        const float ys[] = {b - h, b - h, t + h, t + h};
        std::copy_n(xs, 4, x);
        std::copy_n(ys, 4, y);
        break;
    }
    default:
        // Opposite planes and the undefined index have no box; their path has been reset and stays
        // without figures.
        return;
    }
    // The other face of the box lies one thickness (XY) or one depth (XZ, YZ) away.
    const int other = 4 - base;
    for (int k = 0; k < 4; ++k) {
        x[other + k] = x[base + k] + dx;
        y[other + k] = y[base + k] + dy;
    }
    // Takes corner indices in drawing order round the face; it reads mXs and mYs, so both ends of
    // the box must be filled before the first call.
    auto face = [&](int a, int b2, int c2, int d) {
        const float xs[] = {x[a], x[b2], x[c2], x[d]};
        const float ys[] = {y[a], y[b2], y[c2], y[d]};
        addFigure(xs, ys, kNumOfCorners);
    };
    if (mPlaneIndex == zkChart::kXYPlaneIndex && mBackground->hasShadow())
        face(0, 1, 2, 3);
    else if (mPlaneIndex == zkChart::kXZPlaneIndex && mBackground->hasShadow())
        face(0, 1, 5, 4);
    // The shadow is taken off before the six faces are added. With a shadow present, one face of
    // the back wall or floor has already been added above, and it comes again as part of the box.
    mBackground->setShadow(nullptr);
    face(0, 1, 5, 4);
    face(0, 1, 2, 3);
    face(0, 3, 7, 4);
    face(1, 2, 6, 5);
    face(4, 5, 6, 7);
    face(2, 3, 7, 6);
    isBackgroundError();
}

void zkBackground::setUpLayer(zkLayerManager* layerManager)
{
    // A picture alone adds no layer: its path exists once one of the set-up methods has run.
    if (!mBackground || !layerManager)
        return;
    try {
        zkLayer_OLD layer(zkLayer_OLD::kChartBackground, mPlaneIndex,
                          layerManager->getCurrentClipRect());
        layer.addPath(*mBackground);
        // The layer is checked before the move, since it must not be relied on afterwards. A layer
        // in error is dropped and never reaches the manager.
        if (isLayerError(layer))
            return;
        layerManager->addLayer(std::move(layer));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setUpLayer/1");
        return;
    }
    takeError(layerManager);
}

void zkBackground::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short planeIndex: ", mPlaneIndex);
    zkLogFile::write(L"float thickness: ", mThickness);
    zkLogFile::write(L"float depth: ", mXDepth, mYDepth);
    // The outline is written when there is one; the picture and the box corners are not.
    if (mBackground)
        mBackground->dump(frame.getSubLevel(), frame.getPath());
}
