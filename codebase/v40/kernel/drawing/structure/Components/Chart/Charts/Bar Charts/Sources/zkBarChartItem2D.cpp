#include "zkBarChartItem2D.h"

#include <cmath>

#include "zkAlignment.h"
#include "zkBarBoxes.h"
#include "zkBarStyle.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTexturePaint_OLD.h"

namespace {

struct Vec {
    float x;
    float y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator-(Vec a) { return {-a.x, -a.y}; }
Vec operator*(Vec a, float f) { return {a.x * f, a.y * f}; }
Vec middle(Vec a, Vec b) { return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}; }

// Arc angles of the axis directions: angle 0 points to smaller y, a quarter turn to larger x.
int turnIndex(Vec d)
{
    if (d.y < 0.0f)
        return 0;
    if (d.x > 0.0f)
        return 1;
    if (d.y > 0.0f)
        return 2;
    return 3;
}

float angleOf(Vec d)
{
    static constexpr double kAngles[] = {0.0, zkGRAPH::zkMath::kPi050, zkGRAPH::zkMath::kPi100,
                                         -zkGRAPH::zkMath::kPi050};
    return static_cast<float>(kAngles[turnIndex(d)]);
}

// The signed turn from one direction towards another: a quarter turn, or a half turn through
// the direction named when half is set.
float turnOf(Vec from, Vec towards, bool half)
{
    int const steps = (turnIndex(towards) - turnIndex(from) + 4) % 4;
    double const turn = half ? zkGRAPH::zkMath::kPi100 : zkGRAPH::zkMath::kPi050;
    return static_cast<float>(steps == 1 ? turn : -turn);
}

// One edge of the outline: the path reaches it at P and leaves it at Q; e runs from P to Q and
// n points into the bar. Both are unit axis vectors fixed by the direction, so an edge of no
// length keeps its orientation.
struct Edge {
    Vec P;
    Vec Q;
    Vec e;
    Vec n;
    bool highIsQ;

    float width() const { return std::fabs(e.x != 0.0f ? Q.x - P.x : Q.y - P.y); }
    Vec mid() const { return middle(P, Q); }
};

// Room for a plain bar's outline, a move and three lines (four points) and the close: a chart
// holds one outline per bar, and shaped caps, which take more, grow their lists by doubling.
constexpr long kOutlinePoints = 4;
constexpr long kOutlineVerbs = 5;

std::unique_ptr<zkPath2D_OLD> makeOutlinePath(const zkUserSettings* settings)
{
    auto path = std::make_unique<zkPath2D_OLD>(settings);
    path->setCapacity(kOutlinePoints, kOutlineVerbs);
    return path;
}

class OutlineWriter {
public:
    explicit OutlineWriter(zkPath2D_OLD& path) : mPath(path) {}

    void go(Vec p, bool move)
    {
        if (move)
            mPath.moveTo(p.x, p.y);
        else
            mPath.lineTo(p.x, p.y);
    }
    void line(Vec p) { mPath.lineTo(p.x, p.y); }

    // The elliptic arc centred at c, radius alongE along the edge direction e and alongN
    // across it, from the point in direction from to the point in direction to; a half turn
    // passes through the point in direction *through.
    void arc(Vec c, float alongE, float alongN, Vec e, Vec from, Vec to, const Vec* through)
    {
        bool const edgeIsHorizontal = e.x != 0.0f;
        float const rx = edgeIsHorizontal ? alongE : alongN;
        float const ry = edgeIsHorizontal ? alongN : alongE;
        float const start = angleOf(from);
        float const sweep = through ? turnOf(from, *through, true) : turnOf(from, to, false);
        long const before = mPath.getNumOfVerbs();
        mPath.arcTo(c.x - rx, c.y - ry, 2.0f * rx, 2.0f * ry, start, sweep);
        // An arc too small to approximate adds nothing; the outline must still reach its end.
        if (mPath.getNumOfVerbs() == before)
            line({c.x + to.x * rx, c.y + to.y * ry});
    }

    void quarter(Vec c, float alongE, float alongN, Vec e, Vec from, Vec to)
    {
        arc(c, alongE, alongN, e, from, to, nullptr);
    }

private:
    zkPath2D_OLD& mPath;
};

// Rounds the corner at Q (atQ) or at P; circular keeps a corner circle of radius h with a
// straight part beside it.
void addRoundedCorner(OutlineWriter& out, const Edge& edge, float h, bool atQ, bool circular,
                      bool move)
{
    Vec const P = edge.P, Q = edge.Q, e = edge.e, n = edge.n, hn = edge.n * h;
    float const w = edge.width();
    if (atQ) {
        out.go(P, move);
        if (circular) {
            out.line(Q - e * h);
            out.quarter(Q - e * h + hn, h, h, e, -n, e);
        } else {
            out.quarter(P + hn, w, h, e, -n, e);
        }
    } else {
        out.go(P + hn, move);
        if (circular) {
            out.quarter(P + e * h + hn, h, h, e, -e, -n);
            out.line(Q);
        } else {
            out.quarter(Q + hn, w, h, e, -e, -n);
        }
    }
}

// A hollow curve at the corner Q (atQ) or P.
void addBeak(OutlineWriter& out, const Edge& edge, float h, bool atQ, bool move)
{
    float const w = edge.width();
    if (atQ) {
        out.go(edge.P, move);
        out.quarter(edge.Q, w, h, edge.e, -edge.e, edge.n);
    } else {
        out.go(edge.P + edge.n * h, move);
        out.quarter(edge.P, w, h, edge.e, edge.n, edge.e);
    }
}

// The cap of one edge; its first point is moved to on the start edge and lined to on the end
// edge. topStart marks the base of an upward bar, whose rounded caps keep circular corners
// while the edge is wide enough.
void addCap(OutlineWriter& out, const Edge& edge, short cap, float h, bool move, bool topStart)
{
    Vec const P = edge.P, Q = edge.Q, e = edge.e, n = edge.n, M = edge.mid(), hn = edge.n * h;
    float const w = edge.width();
    switch (cap) {
    case zkBarStyle::kCapPike:
        out.go(P + hn, move);
        out.line(M);
        out.line(Q + hn);
        break;
    case zkBarStyle::kCapSkewUp:
    case zkBarStyle::kCapSkewDown: {
        bool const moveQ = edge.highIsQ == (cap == zkBarStyle::kCapSkewUp);
        out.go(moveQ ? P : P + hn, move);
        out.line(moveQ ? Q + hn : Q);
        break;
    }
    case zkBarStyle::kCapNotch:
        out.go(P, move);
        out.line(M + hn);
        out.line(Q);
        break;
    case zkBarStyle::kCapRound:
        out.go(P + hn, move);
        if (topStart && w / 2.0f > h) {
            out.quarter(P + e * h + hn, h, h, e, -e, -n);
            out.line(Q - e * h);
            out.quarter(Q - e * h + hn, h, h, e, -n, e);
        } else {
            Vec const through = -n;
            out.arc(M + hn, w / 2.0f, h, e, -e, e, &through);
        }
        break;
    case zkBarStyle::kCapRoundUp:
        addRoundedCorner(out, edge, h, edge.highIsQ, topStart && w > h, move);
        break;
    case zkBarStyle::kCapRoundDown:
        addRoundedCorner(out, edge, h, !edge.highIsQ, topStart && w > h, move);
        break;
    case zkBarStyle::kCapBeakUp:
        addBeak(out, edge, h, edge.highIsQ, move);
        break;
    case zkBarStyle::kCapBeakDown:
        addBeak(out, edge, h, !edge.highIsQ, move);
        break;
    case zkBarStyle::kCapRoundNotch: {
        out.go(P, move);
        Vec const through = n;
        out.arc(M, w / 2.0f, h, e, -e, e, &through);
        break;
    }
    default: // straight, and any type the style does not know
        out.go(P, move);
        out.line(Q);
        break;
    }
}

// The start and end edges of the outline of the box L, T, R, B along the direction; false for
// a direction the bar does not know.
bool edgesOf(short direction, float L, float T, float R, float B, Edge& start, Edge& end)
{
    Vec const right{1, 0}, left{-1, 0}, down{0, 1}, up{0, -1};
    switch (direction) {
    case zkAlignment::kBarDirectionTop:
        start = {{L, B}, {R, B}, right, up, true};
        end = {{R, T}, {L, T}, left, down, false};
        return true;
    case zkAlignment::kBarDirectionBottom:
        start = {{R, T}, {L, T}, left, down, false};
        end = {{L, B}, {R, B}, right, up, true};
        return true;
    case zkAlignment::kBarDirectionRight:
        start = {{L, T}, {L, B}, down, right, true};
        end = {{R, B}, {R, T}, up, left, false};
        return true;
    case zkAlignment::kBarDirectionLeft:
        start = {{R, B}, {R, T}, up, left, false};
        end = {{L, T}, {L, B}, down, right, true};
        return true;
    default:
        return false;
    }
}

// Whether addCap draws the cap as the straight edge from P to Q.
bool isStraightCap(short cap)
{
    switch (cap) {
    case zkBarStyle::kCapPike:
    case zkBarStyle::kCapSkewUp:
    case zkBarStyle::kCapSkewDown:
    case zkBarStyle::kCapNotch:
    case zkBarStyle::kCapRound:
    case zkBarStyle::kCapRoundUp:
    case zkBarStyle::kCapRoundDown:
    case zkBarStyle::kCapBeakUp:
    case zkBarStyle::kCapBeakDown:
    case zkBarStyle::kCapRoundNotch:
        return false;
    default:
        return true;
    }
}

} // namespace

zkBarChartItem2D::zkBarChartItem2D(const zkUserSettings* settings, const float* rect,
                                   short direction, const zkBarStyle* style)
    : zkBarChartItem(), mXDC{0, 0, 0, 0}, mYDC{0, 0, 0, 0}
{
    setUserSettings(settings);
    setBarDirection(direction);
    setBarStyle(style);
    setUp(rect);
}

zkBarChartItem2D::~zkBarChartItem2D() = default;

void zkBarChartItem2D::setUp(const float* rect)
{
    float const left = rect[0], top = rect[1], right = rect[2], bottom = rect[3];
    mXDC[0] = mXDC[3] = left;
    mXDC[1] = mXDC[2] = right;
    mYDC[0] = mYDC[1] = bottom;
    mYDC[2] = mYDC[3] = top;
}

void zkBarChartItem2D::addBarTop(zkPath2D_OLD& path) const
{
    addOutline(path, zkAlignment::kBarDirectionTop);
}

void zkBarChartItem2D::addBarBottom(zkPath2D_OLD& path) const
{
    addOutline(path, zkAlignment::kBarDirectionBottom);
}

void zkBarChartItem2D::addBarRight(zkPath2D_OLD& path) const
{
    addOutline(path, zkAlignment::kBarDirectionRight);
}

void zkBarChartItem2D::addBarLeft(zkPath2D_OLD& path) const
{
    addOutline(path, zkAlignment::kBarDirectionLeft);
}

void zkBarChartItem2D::addOutline(zkPath2D_OLD& path, short direction) const
{
    float const L = mXDC[0], R = mXDC[1], B = mYDC[0], T = mYDC[2];
    Edge start{}, end{};
    if (!edgesOf(direction, L, T, R, B, start, end))
        return;
    bool const vertical = direction == zkAlignment::kBarDirectionTop ||
                          direction == zkAlignment::kBarDirectionBottom;
    float const length = vertical ? std::fabs(B - T) : std::fabs(R - L);
    float heights[2];
    calculateCapHeights(length, start.width(), end.width(), heights);

    OutlineWriter out(path);
    bool const collapseStart = doCollapseStart();
    if (collapseStart)
        out.go(start.mid(), true);
    else
        addCap(out, start, getBarStartCapType(), heights[0], true,
               direction == zkAlignment::kBarDirectionTop);
    if (doCollapseEnd() && collapseStart) {
        out.line(middle(start.Q, end.P));
        out.line(end.mid());
        out.line(middle(end.Q, start.P));
    } else if (doCollapseEnd()) {
        out.line(end.mid());
    } else {
        addCap(out, end, getBarEndCapType(), heights[1], false, false);
    }
    path.close();
}

bool zkBarChartItem2D::getBox(zkBarBox& box) const
{
    Edge start{}, end{};
    if (doCollapseStart() || doCollapseEnd() || !isStraightCap(getBarStartCapType()) ||
        !isStraightCap(getBarEndCapType()) ||
        !edgesOf(getBarDirection(), mXDC[0], mYDC[2], mXDC[1], mYDC[0], start, end))
        return false;
    // The straight caps go from the start edge's P to its Q, then from the end edge's P to
    // its Q: a box from start.P, across from it end.P.
    box = {start.P.x, start.P.y, end.P.x, end.P.y, start.e.x != 0.0f};
    return true;
}

void zkBarChartItem2D::addDirectionOutline(zkPath2D_OLD& path) const
{
    addOutline(path, getBarDirection());
}

// The picture starts at the bar's base and repeats every stacking step along the bar.
void zkBarChartItem2D::anchorTexture(zkPaint_OLD* paint) const
{
    auto* texture = dynamic_cast<zkTexturePaint_OLD*>(paint);
    if (!texture)
        return;
    float const L = mXDC[0], R = mXDC[1], B = mYDC[0], T = mYDC[2];
    float const s = texture->getStackValueDC();
    short alignment = zkAlignment::kUndefined;
    float bounds[4] = {L, T, R, B};
    switch (getBarDirection()) {
    case zkAlignment::kBarDirectionTop:
        alignment = zkAlignment::kBottomCenter;
        bounds[1] = B - s;
        break;
    case zkAlignment::kBarDirectionBottom:
        alignment = zkAlignment::kTopCenter;
        bounds[3] = T + s;
        break;
    case zkAlignment::kBarDirectionRight:
        alignment = zkAlignment::kCenterLeft;
        bounds[2] = L + s;
        break;
    case zkAlignment::kBarDirectionLeft:
        alignment = zkAlignment::kCenterRight;
        bounds[0] = R - s;
        break;
    default:
        return;
    }
    texture->setAlignment(alignment);
    texture->setAnchorBounds(bounds);
}

void zkBarChartItem2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  short fillBorderFlags)
{
    if (fillBorderFlags == 0)
        return;
    try {
        auto path = makeOutlinePath(getUserSettings());
        addDirectionOutline(*path);
        if (hasFill(fillBorderFlags)) {
            path->setFillPaint(fillPaint);
            // Anchored on the path's own copy: the style's paint is only lent to the item.
            if (fillPaint && fillPaint->getID() == zkPaint_OLD::kTexture)
                anchorTexture(path->getFillPaint());
        }
        if (hasBorder(fillBorderFlags)) {
            path->setBorderStroke(borderStroke);
            path->setBorderPaint(borderPaint);
        }
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addToLayer/1");
    }
}

void zkBarChartItem2D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkShadow_OLD* shadow, short fillBorderFlags)
{
    if (!shadow || fillBorderFlags == 0)
        return;
    try {
        auto path = makeOutlinePath(getUserSettings());
        addDirectionOutline(*path);
        path->translate(shadow->getXOffset(), shadow->getYOffset());
        if (hasFill(fillBorderFlags))
            path->setFillPaint(shadow->getPaint());
        if (hasBorder(fillBorderFlags)) {
            path->setBorderStroke(borderStroke);
            path->setBorderPaint(shadow->getPaint());
        }
        addPathToLayer(layer, std::move(path));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addToLayer/2");
    }
}

void zkBarChartItem2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float xDC[4]: ", 4L, mXDC);
    zkLogFile::write(L"float yDC[4]: ", 4L, mYDC);
    zkBarChartItem::dump(level, frame.getPath());
}
