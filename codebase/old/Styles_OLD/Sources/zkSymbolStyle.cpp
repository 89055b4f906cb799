/*
 * Keeps the marker of one series as a single owned symbol, which may be a basic, arrow, text or
 * texture symbol. The default is a basic symbol whose shape and paint are worked out from the
 * series index, so settings and index have to be in place before it is built. Statements refine
 * that default, while setSymbol replaces it with a clone of another symbol. The symbol can be
 * missing after a failure, a deletion or an unknown kind, and the accessors then answer null,
 * false or zero. A separate flag records whether the paint counts as the user's own.
 */
#include "zkSymbolStyle.h"

#include <new>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject_OLD.h"

// Defined here because the header does not include the classes these two values come from.
const short zkSymbolStyle::kDefaultType = zkBasicSymbol::kCross;
const short zkSymbolStyle::kDefaultPattern = zkBasicPaint::kNoPattern;

namespace {

// Null for a missing symbol as well as for another kind, so callers need just one test before
// using type or size.
zkBasicSymbol* asBasic(zkSymbol* symbol)
{
    return symbol && symbol->getID() == zkGObject_OLD::kBasicSymbol
               ? static_cast<zkBasicSymbol*>(symbol)
               : nullptr;
}

} // namespace

zkSymbolStyle::zkSymbolStyle(const zkUserSettings* settings, long series)
    : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    // Settings and series index come first, since createBasicSymbol reads both.
    setUserSettings(settings);
    setSeriesIndex(series);
    createBasicSymbol();
    failIfError();
}

// The overlays' symbol statements: the style of series 1, read from the statement.
zkSymbolStyle::zkSymbolStyle(zkAssign* statement) : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    setUserSettings(statement->getUserSettings());
    createBasicSymbol();
    // readStatement uses mSymbol without a test, and mSymbol is null when createBasicSymbol has
    // failed.
    if (!isError())
        readStatement(statement);
    failIfError();
}

zkSymbolStyle::zkSymbolStyle(const zkSymbolStyle* source)
    : mClassName(kClassName), mHasUserDefinedPaint(false)
{
    set(source);
    failIfError();
}

// Destroying the owned symbol needs its complete type, which the header only declares forward.
zkSymbolStyle::~zkSymbolStyle() = default;

// Series below 1 get the cross in opaque black, as fill and line styles do.
void zkSymbolStyle::createBasicSymbol()
{
    mSymbol.reset();
    try {
        long const series = getSeriesIndex();
        long const row = defaultColorRow(series, kNumOfDefaultStyles);
        auto symbol = std::make_unique<zkBasicSymbol>(getUserSettings());
        // Shapes count from 1 and rows from 0: row 0 gives type 1 and row 11 gives type 12. A
        // negative row takes the cross.
        symbol->setType(row < 0 ? kDefaultType : short(row + 1));
        symbol->setSize(kDefaultSize);
        zkBasicStroke const stroke;
        symbol->setBorderStroke(&stroke);
        auto const paint = makeDefaultPaint(series, kNumOfDefaultStyles, kDefaultPattern);
        symbol->setBorderPaint(paint.get());
        symbol->setFillPaint(paint.get());
        // An error recorded inside the new symbol joins the path of a failed allocation, so both
        // are reported once below. mSymbol then stays null, as it was reset at the start.
        if (symbol->isError())
            throw std::bad_alloc();
        mSymbol = std::move(symbol);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createBasicSymbol/1");
    }
}

// Without a source, the style returns to the default of the series index it already has.
void zkSymbolStyle::set(const zkSymbolStyle* source)
{
    if (!source) {
        createBasicSymbol();
        mHasUserDefinedPaint = false;
        return;
    }
    if (source == this)
        return;
    // Settings and index are copied before the symbol: if the source has none, setSymbol builds
    // the default from them.
    setUserSettings(source->getUserSettings());
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    setSymbol(source->mSymbol.get());
    // setSymbol raises the flag for a basic symbol, so the source's own value has to be written
    // afterwards.
    if (!isError())
        mHasUserDefinedPaint = source->mHasUserDefinedPaint;
}

void zkSymbolStyle::readStatement(zkAssign* statement)
{
    // Argument 4, counting the series indices as 0, is the colour.
    if (!statement->isEmpty(4))
        mHasUserDefinedPaint = true;
    mSymbol->assign(statement);
}

void zkSymbolStyle::assign(zkAssign* statement)
{
    // The statement starts from the series' default, because a symbol style statement falls back
    // on the type and size already present. A series on row 2 that gives no type keeps type 3.
    createBasicSymbol();
    if (isError())
        return;
    readStatement(statement);
}

// Takes a clone, so the caller keeps its symbol. An ID outside the four kinds below leaves the
// style with no symbol at all.
void zkSymbolStyle::setSymbol(const zkSymbol* symbol)
{
    if (!symbol) {
        createBasicSymbol();
        return;
    }
    // Handing back the style's own symbol must stop here, or the reset below would destroy it
    // before it is cloned.
    if (symbol == mSymbol.get())
        return;
    mSymbol.reset();
    long const id = symbol->getID();
    if (id != zkGObject_OLD::kBasicSymbol && id != zkGObject_OLD::kArrowSymbol &&
        id != zkGObject_OLD::kTextSymbol && id != zkGObject_OLD::kTextureSymbol)
        return;
    try {
        mSymbol = symbol->clone();
    } catch (const std::bad_alloc&) {
        std::wstring const location = id == zkGObject_OLD::kBasicSymbol   ? L"/createBasicSymbol/2"
                                      : id == zkGObject_OLD::kArrowSymbol ? L"/createArrowSymbol/1"
                                      : id == zkGObject_OLD::kTextSymbol  ? L"/createTextSymbol/1"
                                                                          : L"/createTextureSymbol/1";
        setError(zkError::kOutOfMemory, mClassName + location);
        return;
    }
    // A basic symbol set from outside counts as having the user's paint; the other kinds leave the
    // flag as it is.
    if (id == zkGObject_OLD::kBasicSymbol)
        mHasUserDefinedPaint = true;
}

// The style keeps ownership; the pointer is valid until the symbol is replaced or deleted.
zkSymbol* zkSymbolStyle::getSymbol() const { return mSymbol.get(); }
bool zkSymbolStyle::hasSymbol() const { return mSymbol && mSymbol->hasSymbol(); }
float zkSymbolStyle::getMaxSize() const { return mSymbol ? mSymbol->getMaxSize() : 0.0f; }

// Fill and border get the same paint. The user paint flag is not touched, so a caller that wants
// it raised sets it separately.
void zkSymbolStyle::setPaint(const zkPaint_OLD* paint)
{
    if (!mSymbol)
        return;
    mSymbol->setFillPaint(paint);
    mSymbol->setBorderPaint(paint);
}

void zkSymbolStyle::setStroke(const zkStroke_OLD* stroke)
{
    if (mSymbol)
        mSymbol->setBorderStroke(stroke);
}

// Acts on a basic symbol alone; arrow, text and texture symbols ignore the call, as they do in
// setSize.
void zkSymbolStyle::setType(short type)
{
    if (zkBasicSymbol* basic = asBasic(mSymbol.get()))
        basic->setType(type);
}

void zkSymbolStyle::setSize(float size)
{
    if (zkBasicSymbol* basic = asBasic(mSymbol.get()))
        basic->setSize(size);
}

zkStroke_OLD* zkSymbolStyle::getStroke() const
{
    return mSymbol ? mSymbol->getBorderStroke() : nullptr;
}

// 0 stands for no symbol or one of another kind.
short zkSymbolStyle::getType() const
{
    zkBasicSymbol* basic = asBasic(mSymbol.get());
    return basic ? basic->getType() : short(0);
}

float zkSymbolStyle::getSize() const
{
    zkBasicSymbol* basic = asBasic(mSymbol.get());
    return basic ? basic->getSize() : 0.0f;
}

bool zkSymbolStyle::getHasUserDefinedPaint() const { return mHasUserDefinedPaint; }
void zkSymbolStyle::setHasUserDefinedPaint(bool flag) { mHasUserDefinedPaint = flag; }

// Errors met while drawing stay in the symbol until they are collected here through takePartError,
// which is called only if the symbol has one.
bool zkSymbolStyle::isSymbolError()
{
    return mSymbol && mSymbol->isError() && takePartError(mSymbol->getError());
}

// Afterwards the setters for paint, stroke, type and size do nothing until a new symbol is
// created.
void zkSymbolStyle::deleteSymbol() { mSymbol.reset(); }

void zkSymbolStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkSymbolStyle");
    if (!frame.isActive())
        return;
    // The symbol is a part of the style and goes one level down, while the base class continues at
    // the style's own level.
    if (mSymbol)
        mSymbol->dump(frame.getSubLevel(), frame.getPath());
    zkStyle::dump(level, frame.getPath());
}
