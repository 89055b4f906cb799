#include "zkTreeMap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "zkAssign.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

char const kTreeMapSourceName[] = "codebase/v40/kernel/drawing/structure/Components/treemaps/sources/zkTreeMap";

zkTreeMapItem& at(zkTreeMap::Items& items, long i) { return items.at(static_cast<std::size_t>(i)); }
zkTreeMapItem const& at(zkTreeMap::Items const& items, long i)
{
    return items.at(static_cast<std::size_t>(i));
}

} // namespace

zkTreeMap::zkTreeMap(zkAssign* statement)
    : zkPlaceholderShape(statement->getUserSettings()), mLayoutType(0)
{
    const long o = statement->getArgumentOffset();
    assignRect(statement, o);
    mLayoutType = statement->getShort(o + 4, static_cast<short>(kLayoutSquared));
}

zkTreeMap::zkTreeMap(const zkTreeMap* other)
    : zkPlaceholderShape(other->getUserSettings()), mRoot(other->mRoot),
      mLayoutType(other->mLayoutType)
{
    setRect(other->getRect());
}

zkTreeMap::~zkTreeMap() = default;

short zkTreeMap::getID() const { return static_cast<short>(kTreeMap); }

// The layouts work on a copy (sorted for the squared one); every child then takes the
// rectangle its copy received.
void zkTreeMap::calculateLayout()
{
    Items& children = mRoot.getChildren();
    std::vector<std::size_t> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    bool const squared = mLayoutType != kLayoutSliced && mLayoutType != kLayoutStriped;
    if (squared)
        std::stable_sort(order.begin(), order.end(), [&children](std::size_t a, std::size_t b) {
            return compareTreeMapItemValues(children[a], children[b]);
        });
    Items copy;
    copy.reserve(children.size());
    for (std::size_t i : order)
        copy.push_back(children[i]);
    long const last = static_cast<long>(copy.size()) - 1;
    if (mLayoutType == kLayoutSliced)
        calculateSlicedLayout(getRect(), copy, 0, last);
    else if (mLayoutType == kLayoutStriped)
        calculateStripedLayout(getRect(), copy, 0, last);
    else
        calculateSquaredLayout(getRect(), copy, 0, last);
    for (std::size_t k = 0; k < order.size(); ++k)
        children[order[k]].setBounds(copy[k].getBounds());
}

double zkTreeMap::getSumOfTreeValues(Items const& items, long first, long last) const
{
    double sum = 0.0;
    for (long i = first; i <= last; ++i)
        sum += at(items, i).getValue();
    return sum;
}

void zkTreeMap::calculateSlicedLayout(zkRect2D const& rect, Items& items, long first,
                                      long last) const
{
    double const sum = getSumOfTreeValues(items, first, last);
    if (sum < zkMath::kEpsilon)
        return;
    double const l = rect.getLeft(), t = rect.getTop(), w = rect.getWidth(), h = rect.getHeight();
    bool const stacked = h > w;
    double c = 0.0;
    for (long k = first; k <= last; ++k) {
        zkTreeMapItem& item = at(items, k);
        double const share = item.getValue() / sum;
        item.setBounds(stacked ? zkRect2D(l, t + h * c, w, h * share)
                               : zkRect2D(l + w * c, t, w * share, h));
        c += share;
    }
}

void zkTreeMap::calculateHorizontalBoxLayout(zkRect2D const& rect, Items& items, long first,
                                             long count) const
{
    double const w = rect.getWidth();
    if (w < zkMath::kEpsilon)
        return;
    double const h = getSumOfTreeValues(items, first, first + count - 1) / w;
    double x = 0.0;
    for (long i = first; i < first + count; ++i) {
        zkTreeMapItem& item = at(items, i);
        // A row of zero values has no height: its items get no width either.
        double const width = h > 0.0 ? item.getValue() / h : 0.0;
        item.setBounds(zkRect2D(x, 0.0, width, h));
        x += width;
    }
}

double zkTreeMap::getAverageAspectRatio(Items const& items, long first, long count) const
{
    if (count <= 0)
        return 0.0;
    double sum = 0.0;
    for (long i = first; i < first + count; ++i) {
        zkRect2D const& r = at(items, i).getBounds();
        double const w = r.getWidth(), h = r.getHeight();
        if (w >= zkMath::kEpsilon && h >= zkMath::kEpsilon)
            sum += std::max(w / h, h / w);
    }
    return sum / static_cast<double>(count);
}

long zkTreeMap::calculateOneStripedLayout(zkRect2D const& rect, Items& items, long first,
                                          long last) const
{
    double best = zkMath::getRealMax();
    long n = 0;
    for (;;) {
        ++n;
        calculateHorizontalBoxLayout(rect, items, first, n);
        double const ratio = getAverageAspectRatio(items, first, n);
        if (ratio >= best) {
            --n;
            calculateHorizontalBoxLayout(rect, items, first, n);
            return n;
        }
        if (first + n > last)
            return n;
        best = ratio;
    }
}

// Rows are formed in a frame whose area equals the sum of the values, so that a value is
// an area; the frame is then scaled onto rect, which the rows therefore tile.
void zkTreeMap::calculateStripedLayout(zkRect2D const& rect, Items& items, long first,
                                       long last) const
{
    double const sum = getSumOfTreeValues(items, first, last);
    if (sum < zkMath::kEpsilon)
        return;
    double const s = std::sqrt(rect.getArea() / sum);
    if (s < zkMath::kEpsilon)
        return;
    if (last < 0)
        return;
    zkRect2D frame(0.0, 0.0, rect.getWidth() / s, rect.getHeight() / s);
    double y = 0.0;
    for (long i = first;;) {
        long const m1 = calculateOneStripedLayout(frame, items, i, last);
        long next = i + m1;
        if (next <= last) {
            long const m2 = calculateOneStripedLayout(frame, items, next, last);
            long const t = m1 + m2;
            double const a1 = getAverageAspectRatio(items, i, t);
            calculateHorizontalBoxLayout(frame, items, i, t);
            double const a2 = getAverageAspectRatio(items, i, t);
            if (a1 > a2)
                next = i + t;
            else
                calculateHorizontalBoxLayout(frame, items, i, m1);
        }
        for (long k = i; k < next; ++k) {
            zkRect2D r = at(items, k).getBounds();
            r.translate(0.0, y);
            at(items, k).setBounds(r);
        }
        double const rowHeight = at(items, i).getBounds().getHeight();
        y += rowHeight;
        frame.setTop(frame.getTop() + rowHeight);
        if (next > last)
            break;
        i = next;
    }
    for (long k = first; k <= last; ++k) {
        zkRect2D const& r = at(items, k).getBounds();
        at(items, k).setBounds(zkRect2D(rect.getLeft() + r.getLeft() * s,
                                        rect.getTop() + r.getTop() * s, r.getWidth() * s,
                                        r.getHeight() * s));
    }
}

double zkTreeMap::getNormAspectRatio(double a, double b, double c, double d) const
{
    double const r = d * d * a / b / c;
    return r >= 1.0 ? r : 1.0 / r;
}

void zkTreeMap::calculateSquaredLayout(zkRect2D const& rect, Items& items, long first,
                                       long last) const
{
    if (first > last)
        return;
    if (last - first < 2) {
        calculateSlicedLayout(rect, items, first, last);
        return;
    }
    double const l = rect.getLeft(), t = rect.getTop(), w = rect.getWidth(), h = rect.getHeight();
    double const sum = getSumOfTreeValues(items, first, last);
    if (sum == 0.0)
        return;
    double const a = at(items, first).getValue() / sum;
    bool const across = h > w;
    auto const quality = [&](double f) {
        return across ? getNormAspectRatio(h, w, a, f) : getNormAspectRatio(w, h, a, f);
    };
    long m = first;
    double f = a;
    while (m < last) {
        double const next = f + at(items, m + 1).getValue() / sum;
        if (quality(next) > quality(f))
            break;
        ++m;
        f = next;
    }
    zkRect2D const strip = across ? zkRect2D(l, t, w, h * f) : zkRect2D(l, t, w * f, h);
    zkRect2D const rest = across ? zkRect2D(l, t + h * f, w, h - h * f)
                                 : zkRect2D(l + w * f, t, w - w * f, h);
    calculateSlicedLayout(strip, items, first, m);
    calculateSquaredLayout(rest, items, m + 1, last);
}

bool zkTreeMap::compareTreeMapItemValues(zkTreeMapItem const& x, zkTreeMapItem const& y)
{
    return x.getValue() < y.getValue();
}

zkString_v3 zkTreeMap::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kTreeMapSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mLayoutType", static_cast<long>(mLayoutType));
        writer.addVariable(out, "zkRect2D", "mBounds", getRect());
        out << mRoot.serialize(target, what, levels - 1, indent + 1,
                               writer.getNewPath(path, kTreeMapSourceName));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
