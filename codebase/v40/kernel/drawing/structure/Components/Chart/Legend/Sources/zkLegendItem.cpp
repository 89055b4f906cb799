/*
 * Builds the parts of one legend entry, places them and hands them to a layer. setMarker and
 * setText create the parts through make(), the style setters then pass paints, strokes and shadows
 * to whichever parts exist, and the placement setters line the parts up with each other. An absent
 * part is a null pointer and is skipped throughout. Moving or replacing parts only marks the
 * cached bounds as stale; getBounds measures them again when asked. Errors from building or from a
 * layer end up in the entry's own error state.
 */
#include "zkLegendItem.h"

#include "zkBasicSymbol.h"
#include "zkChartBox.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject2D.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkRect.h"
#include "zkStroke_OLD.h"
#include "zkString_v3.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <new>

using zkGRAPH::zkMath;

zkLegendItem::zkLegendItem(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mDoRecalcBounds(true),
      mBounds{0, 0, 0, 0}
{
    // An error already held by the base ends construction with an exception, so a caller never
    // receives such an entry.
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkLegendItem::~zkLegendItem()
{
    deleteText();
    deleteArea();
    deleteLine();
    deleteSymbol();
}

template <class Part, class Make>
bool zkLegendItem::make(std::unique_ptr<Part>& part, const wchar_t* location, Make make)
{
    // The location is joined to mClassName at run time, so a failure in a derived entry is
    // reported under the derived name, provided its constructor has set the name before building
    // parts.
    return zkChartBox::makePart(*this, part, mClassName + location, make);
}

// The same operation on every part the entry has.
template <class Operation>
void zkLegendItem::forEachPart(Operation operation)
{
    // The casts give the four different pointer types one common type, which the braced list
    // needs. Absent parts stay in the list as null and are passed over inside the loop.
    for (zkGObject_OLD* part : {static_cast<zkGObject_OLD*>(mText.get()),
                                static_cast<zkGObject_OLD*>(mArea.get()),
                                static_cast<zkGObject_OLD*>(mLine.get()),
                                static_cast<zkGObject_OLD*>(mSymbol.get())}) {
        if (part)
            operation(part);
    }
    // All moves and turns come through here, so this one line keeps the cached bounds from
    // outliving them.
    mDoRecalcBounds = true;
}

void zkLegendItem::transform(const zkTransform2D_OLD* t)
{
    // Each part gets the same transform, so the marker and text keep their arrangement relative to
    // each other.
    forEachPart([&](zkGObject_OLD* part) { part->transform(t); });
}

void zkLegendItem::translate(float dx, float dy)
{
    forEachPart([&](zkGObject_OLD* part) { part->translate(dx, dy); });
}

void zkLegendItem::translate(float distance, bool horizontal)
{
    forEachPart([&](zkGObject_OLD* part) { part->translate(distance, horizontal); });
}

void zkLegendItem::rotate(float angle, float cx, float cy)
{
    forEachPart([&](zkGObject_OLD* part) { part->rotate(angle, cx, cy); });
}

void zkLegendItem::rotate(float angle)
{
    forEachPart([&](zkGObject_OLD* part) { part->rotate(angle); });
}

void zkLegendItem::flip(short kind, float cx, float cy)
{
    forEachPart([&](zkGObject_OLD* part) { part->flip(kind, cx, cy); });
}

void zkLegendItem::flip(short kind)
{
    forEachPart([&](zkGObject_OLD* part) { part->flip(kind); });
}

const zkUserSettings* zkLegendItem::getUserSettings() const { return mUserSettings; }
void zkLegendItem::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }

bool zkLegendItem::isLayerError(const zkLayer_OLD& layer) { return takeError(&layer); }

void zkLegendItem::addMarkerToLayer(zkLayer_OLD& layer)
{
    // The order area, line, symbol puts the symbol on top. After a layer error the remaining parts
    // are not added.
    if (mArea) {
        layer.addPath(*mArea);
        if (isLayerError(layer))
            return;
    }
    if (mLine) {
        layer.addLine(*mLine);
        if (isLayerError(layer))
            return;
    }
    if (mSymbol) {
        layer.addSymbol(*mSymbol);
        // The result is not needed as nothing follows, but the call must stay: it brings the
        // layer's error into this entry, where a caller can find it with isError().
        isLayerError(layer);
    }
}

void zkLegendItem::addTextToLayer(zkLayer_OLD& layer)
{
    if (!mText)
        return;
    layer.addText(*mText);
    isLayerError(layer);
}

bool zkLegendItem::hasArea() const { return mArea != nullptr; }
bool zkLegendItem::hasLine() const { return mLine != nullptr; }
bool zkLegendItem::hasSymbol() const { return mSymbol != nullptr; }

void zkLegendItem::calculateBounds()
{
    // The rectangle starts inside out, with its minimum corner at the largest float and its
    // maximum corner at the smallest, so the first part's bounds replace it whole. An entry
    // without parts keeps these inverted values.
    float rect[4] = {zkLimits::kMaxFloatValue, zkLimits::kMaxFloatValue,
                     -zkLimits::kMaxFloatValue, -zkLimits::kMaxFloatValue};
    for (zkGObject_OLD* part : {static_cast<zkGObject_OLD*>(mText.get()),
                                static_cast<zkGObject_OLD*>(mArea.get()),
                                static_cast<zkGObject_OLD*>(mLine.get()),
                                static_cast<zkGObject_OLD*>(mSymbol.get())}) {
        if (part == nullptr)
            continue;
        float b[4];
        part->getBounds(b);
        zkRect::unionRect(rect, b, rect);
    }
    std::copy_n(rect, 4, mBounds);
    mDoRecalcBounds = false;
}

void zkLegendItem::getBounds(float* out)
{
    // The bounds are measured only after a change. A null out is allowed and merely brings the
    // cache up to date.
    if (mDoRecalcBounds)
        calculateBounds();
    if (out != nullptr)
        std::copy_n(mBounds, 4, out);
}

float zkLegendItem::getTextWidth() const { return mText ? mText->getWidth() : 0.0f; }
float zkLegendItem::getTextHeight() const { return mText ? mText->getHeight() : 0.0f; }

float zkLegendItem::getMarkerWidth() const
{
    // The marker's parts lie over one another, so its width is that of the widest part and not
    // their sum: an area of 18 and a symbol of 8 give 18. Without parts it is 0.
    float w = 0.0f;
    if (mArea)
        w = std::max(w, mArea->getWidth());
    if (mLine)
        w = std::max(w, mLine->getWidth());
    if (mSymbol)
        w = std::max(w, mSymbol->getWidth());
    return w;
}

float zkLegendItem::getMarkerHeight() const
{
    float h = 0.0f;
    if (mArea)
        h = std::max(h, mArea->getHeight());
    if (mLine)
        h = std::max(h, mLine->getHeight());
    if (mSymbol)
        h = std::max(h, mSymbol->getHeight());
    return h;
}

void zkLegendItem::setTextLeft(float x)
{
    if (mText)
        mText->setLeft(x);
    mDoRecalcBounds = true;
}

void zkLegendItem::setTextTop(float y)
{
    if (mText)
        mText->setTop(y);
    mDoRecalcBounds = true;
}

// A symbol sits in the middle of the area, or else of the line.
void zkLegendItem::setMarkerLeft(float x)
{
    if (mArea)
        mArea->setLeft(x);
    if (mLine)
        mLine->setLeft(x);
    if (mSymbol) {
        // The symbol is centred on the area if there is one, otherwise on the line. With x = 10,
        // an area 20 wide and a symbol of size 8, it goes to 10 + (20 - 8) * 0.5 = 16. With
        // neither beneath it, it starts at x like the others.
        zkGObject_OLD* under = mArea ? static_cast<zkGObject_OLD*>(mArea.get()) : mLine.get();
        mSymbol->setLeft(under ? x + (under->getWidth() - mSymbol->getSize()) * 0.5f : x);
    }
    mDoRecalcBounds = true;
}

// The line runs through the middle of the area, or of the symbol.
void zkLegendItem::setMarkerTop(float y)
{
    if (mArea)
        mArea->setTop(y);
    if (mLine) {
        // The area decides the height at which the line runs, then the symbol. With y = 5 and an
        // area 10 high the line lies at 10, and a symbol of size 4 starts at 5 + (10 - 4) * 0.5 =
        // 8, so both share the same middle.
        if (mArea)
            mLine->setTop(y + mArea->getHeight() * 0.5f);
        else if (mSymbol)
            mLine->setTop(y + mSymbol->getSize() * 0.5f);
        else
            mLine->setTop(y);
    }
    if (mSymbol)
        mSymbol->setTop(mArea ? y + (mArea->getHeight() - mSymbol->getSize()) * 0.5f : y);
    mDoRecalcBounds = true;
}

void zkLegendItem::setText(const zkText_OLD& text)
{
    // The entry builds its own text from the given one, and the new text replaces any earlier one.
    createText(text);
    mDoRecalcBounds = true;
}

void zkLegendItem::setMarker(short type, short shape, float width, float height)
{
    // The remainder of type by 4 picks area (1), symbol (2) or both (3), and a quotient of 1 adds
    // the line. So 4 is a line alone, 5 an area with a line, and 7 has all three. Parts that are
    // not picked are left as they are.
    const bool area = type % 4 == 1 || type % 4 == 3;
    const bool symbol = type % 4 == 2 || type % 4 == 3;
    const bool line = type / 4 == 1;
    // With a line present the area is widened by the same factor, so both end at the same place: a
    // width of 10 makes each 18 wide.
    if (area)
        createArea(shape, line ? width * kLineWidthFactor : width, height);
    if (symbol)
        createSymbol(width, height);
    if (line)
        createLine(width * kLineWidthFactor, height);
    mDoRecalcBounds = true;
}

void zkLegendItem::setFillPaint(const zkPaint_OLD* paint)
{
    if (mArea)
        mArea->setFillPaint(paint);
}

void zkLegendItem::setBorderStroke(const zkStroke_OLD* stroke)
{
    if (mArea)
        mArea->setBorderStroke(stroke);
}

void zkLegendItem::setBorderPaint(const zkPaint_OLD* paint)
{
    if (mArea)
        mArea->setBorderPaint(paint);
}

void zkLegendItem::setLineStroke(const zkStroke_OLD* stroke)
{
    if (!mLine)
        return;
    mLine->setBorderStroke(stroke);
    // The new stroke brings its own cap, so the flat cap set in createLine has to be applied
    // again. A flat cap ends exactly at the end points and keeps the line within its measured
    // width.
    if (zkStroke_OLD* own = mLine->getBorderStroke())
        own->setLineCap(zkStroke_OLD::kCapFlat);
}

void zkLegendItem::setLinePaint(const zkPaint_OLD* paint)
{
    if (mLine)
        mLine->setBorderPaint(paint);
}

// The marker's symbol is a basic one: it takes over a basic symbol's settings. A series
// symbol of another kind cannot be copied into it and leaves it as it is.
void zkLegendItem::setSymbol(const zkSymbol* symbol)
{
    // The ID test has to come before the cast below, which is valid only for a basic symbol.
    if (!mSymbol || symbol == nullptr || symbol->getID() != zkGObject_OLD::kBasicSymbol)
        return;
    mSymbol->set(static_cast<const zkBasicSymbol*>(symbol));
    mDoRecalcBounds = true;
}

void zkLegendItem::setShadow(const zkShadow_OLD* shadow)
{
    if (mArea)
        mArea->setShadow(shadow);
    if (mLine)
        mLine->setShadow(shadow);
    if (mSymbol)
        mSymbol->setShadow(shadow);
}

void zkLegendItem::createText(const zkText_OLD& text)
{
    make(mText, L"/createText/1", [&] { return std::make_unique<zkText_OLD>(&text); });
}

void zkLegendItem::createArea(short shape, float w, float h)
{
    // On failure mArea is null and the error is already recorded, so the shape must not be added.
    if (!make(mArea, L"/createArea/1", [&] { return std::make_unique<zkPath2D_OLD>(mUserSettings); }))
        return;
    // Half the box is both its middle and the distance from there to its edges, which is why the
    // multigon calls pass the pair twice. A box of 20 by 10 gives 10 and 5.
    const float cx = w * 0.5f, cy = h * 0.5f;
    switch (shape) {
    case zkGObject2D::kShapeRect:
        mArea->addRect(0, 0, w, h);
        break;
    case zkGObject2D::kShapeRoundRect:
        mArea->addRoundRect(0, 0, w, h, zkGObject2D::kRoundRectDefaultCurvature,
                            zkGObject2D::kRoundRectDefaultCurvature);
        break;
    case zkGObject2D::kShapeOval:
        mArea->addOval(0, 0, w, h);
        break;
    case zkGObject2D::kShapeDiamond:
        mArea->addMultigon(4, 0.0f, cx, cy, cx, cy);
        break;
    case zkGObject2D::kShapeHexagon:
        mArea->addMultigon(6, static_cast<float>(zkMath::kPi100 / 6), cx, cy, cx, cy);
        break;
    case zkGObject2D::kShapeOctagon:
        mArea->addMultigon(8, static_cast<float>(zkMath::kPi100 / 8), cx, cy, cx, cy);
        break;
    case zkGObject2D::kShapeMultigon:
        mArea->addMultigon(3, 0.0f, cx, cy, cx, cy);
        break;
    // An unknown shape leaves an area with nothing in it; hasArea() is still true.
    default:
        break;
    }
}

void zkLegendItem::createLine(float w, float h)
{
    if (!make(mLine, L"/createLine/1", [&] { return std::make_unique<zkLine2D_OLD>(mUserSettings); }))
        return;
    if (zkStroke_OLD* stroke = mLine->getBorderStroke())
        stroke->setLineCap(zkStroke_OLD::kCapFlat);
    // The line runs level across the middle of the box: w = 18 and h = 8 give (0, 4) to (18, 4).
    mLine->setP1(0, h * 0.5f);
    mLine->setP2(w, h * 0.5f);
}

void zkLegendItem::createSymbol(float w, float h)
{
    if (!make(mSymbol, L"/createSymbol/1",
              [&] { return std::make_unique<zkBasicSymbol>(mUserSettings); }))
        return;
    // Only the centre is set here; other settings come later through setSymbol.
    mSymbol->setCenter(w * 0.5f, h * 0.5f);
}

void zkLegendItem::deleteText() { mText.reset(); }
void zkLegendItem::deleteArea() { mArea.reset(); }
void zkLegendItem::deleteLine() { mLine.reset(); }
void zkLegendItem::deleteSymbol() { mSymbol.reset(); }

void zkLegendItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    for (const zkGObject_OLD* part : {static_cast<const zkGObject_OLD*>(mText.get()),
                                      static_cast<const zkGObject_OLD*>(mArea.get()),
                                      static_cast<const zkGObject_OLD*>(mLine.get()),
                                      static_cast<const zkGObject_OLD*>(mSymbol.get())}) {
        if (part)
            part->dump(frame.getSubLevel(), frame.getPath());
    }
    // The bounds are written as cached, without measuring again, so they count only if the flag on
    // the next line is false.
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
