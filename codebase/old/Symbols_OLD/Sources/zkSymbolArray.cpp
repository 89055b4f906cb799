/*
 * Keeps a list of symbols, each owned through a unique_ptr, and treats them as one drawable.
 * Drawing, moving and hit-testing loop over the list and skip null entries, which keep their
 * index. Changes to the list and moves set mDoRecalcBounds, and the next bounds getter or contains
 * call merges the symbols' boxes again. A symbol's drawing error is copied to the array, where the
 * caller can find it.
 */
#include "zkSymbolArray.h"

#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"
#include "zkSymbol.h"

#include <new>
#include <utility>

zkSymbolArray::zkSymbolArray(const zkUserSettings* settings)
    : zkGObject_OLD(settings)
{
    init();
}

// A null source gives an empty array with null user settings.
zkSymbolArray::zkSymbolArray(const zkSymbolArray* other)
    : zkGObject_OLD(other ? other->getUserSettings() : nullptr)
{
    // The flag and the box have no initializers, so they need values before set runs.
    init();
    set(other);
}

zkSymbolArray::zkSymbolArray(const zkSymbolArray& other) : zkSymbolArray(&other) {}

zkSymbolArray::~zkSymbolArray()
{
    deleteSymbols();
}

void zkSymbolArray::init()
{
    mDoRecalcBounds = true;
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

short zkSymbolArray::getID() const { return short(kSymbolArray); }

// Destroys the symbols, so pointers handed out earlier by getNthSymbol must not be used
// afterwards.
void zkSymbolArray::deleteSymbols()
{
    mSymbols.clear();
    mDoRecalcBounds = true;
}

void zkSymbolArray::clear() { deleteSymbols(); }

void zkSymbolArray::setDefaults()
{
    resetError();
    deleteSymbols();
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
    mDoRecalcBounds = true;
}

void zkSymbolArray::set(const zkSymbolArray* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

// Copies the entries alone; the error, settings and appearance of the other array are not taken
// over.
void zkSymbolArray::set(const zkSymbolArray& other)
{
    // Without this test, setting an array to itself would delete the symbols it is about to copy.
    if (&other == this)
        return;
    deleteSymbols();
    for (auto const& symbol : other.mSymbols) {
        // Stops at the first entry that fails and keeps those copied so far, so the result can be
        // shorter than the source. The caller has to look at the error to tell.
        if (!addSymbol(symbol.get()) || isError())
            break;
    }
    mDoRecalcBounds = true;
}

// Every kind copies itself, so no kind of symbol turns into an empty entry.
bool zkSymbolArray::addSymbol(const zkSymbol* symbol)
{
    try {
        // A null symbol becomes a null entry instead of being dropped, so a copied array keeps its
        // indexes. Only a lack of memory is turned into an error record here; other exceptions go
        // on to the caller.
        mSymbols.push_back(symbol ? symbol->clone() : nullptr);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/addSymbol/1");
        return false;
    }
    mDoRecalcBounds = true;
    return true;
}

// The caller gives the symbol up in either case: if the list cannot grow, it is destroyed together
// with the parameter. A null pointer is accepted and becomes an empty entry.
bool zkSymbolArray::takeSymbol(std::unique_ptr<zkSymbol> symbol)
{
    try {
        mSymbols.push_back(std::move(symbol));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/takeSymbol/1");
        return false;
    }
    mDoRecalcBounds = true;
    return true;
}

long zkSymbolArray::getNumOfSymbols() const { return long(mSymbols.size()); }

// Null stands both for an index out of range and for an empty entry. The array keeps ownership.
// Moving a symbol through this pointer does not set the array's flag; calculateBounds rebuilds the
// box on request.
zkSymbol* zkSymbolArray::getNthSymbol(long n) const
{
    return n >= 0 && n < getNumOfSymbols() ? mSymbols[std::size_t(n)].get() : nullptr;
}

bool zkSymbolArray::hasNthSymbol(long n) const { return getNthSymbol(n) != nullptr; }
// Counts entries, empty ones included: after addSymbol(nullptr) on a new array this is true, while
// hasNthSymbol(0) is false.
bool zkSymbolArray::hasSymbols() const { return !mSymbols.empty(); }
bool zkSymbolArray::isEmpty() const { return mSymbols.empty(); }

bool zkSymbolArray::hasHollows() const
{
    for (auto const& symbol : mSymbols) {
        if (symbol && symbol->isHollow())
            return true;
    }
    return false;
}

bool zkSymbolArray::hasShadow() const
{
    for (auto const& symbol : mSymbols) {
        if (symbol && symbol->hasShadow())
            return true;
    }
    return false;
}

// The cutOut forms leave their arguments untouched and report false, meaning nothing was cut.
bool zkSymbolArray::cutOut(float*, float*) { return false; }
bool zkSymbolArray::cutOut(std::vector<float>&, std::vector<float>&) { return false; }

bool zkSymbolArray::cutOut(std::vector<short>&, std::vector<float>&, std::vector<float>&)
{
    return false;
}

// Runs one drawing step over the list in order. The first symbol found in error after its step
// passes the error to the array and ends the pass, so later symbols are not drawn.
template <typename Pass> void zkSymbolArray::drawPass(Pass pass)
{
    for (auto const& symbol : mSymbols) {
        if (!symbol)
            continue;
        pass(*symbol);
        if (symbol->isError()) {
            setError(symbol->getError());
            return;
        }
    }
}

// Two full passes put every shadow beneath every symbol. Drawing symbol by symbol would lay the
// shadow of the second over the first where they overlap. An error in the shadow pass does not
// keep the second pass from starting.
void zkSymbolArray::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkSymbolArray::drawShadowOnly(zkDevice_OLD* device)
{
    drawPass([device](zkSymbol& s) { s.drawShadowOnly(device); });
}

void zkSymbolArray::drawWithoutShadow(zkDevice_OLD* device)
{
    drawPass([device](zkSymbol& s) { s.drawWithoutShadow(device); });
}

void zkSymbolArray::drawSelectionKnobs(zkDevice_OLD* device)
{
    drawPass([device](zkSymbol& s) { s.drawSelectionKnobs(device); });
}

// The first entry in list order that reports a hit fills the specs, and the rest are not asked.
bool zkSymbolArray::getSpecs(zkObjectSpecs* specs)
{
    for (auto const& symbol : mSymbols) {
        if (symbol && symbol->getSpecs(specs))
            return true;
    }
    return false;
}

// Each symbol moves itself and marks its own box; the array's flag must be set as well, since its
// merged box is a separate cache. The other moving methods follow the same pattern.
void zkSymbolArray::transform(const zkTransform2D_OLD* transform)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->transform(transform);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::translate(float dx, float dy)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->translate(dx, dy);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::translate(float distance, bool horizontal)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->translate(distance, horizontal);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::rotate(float angle, float cx, float cy)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->rotate(angle, cx, cy);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::rotate(float angle)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->rotate(angle);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::flip(short kind, float cx, float cy)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->flip(kind, cx, cy);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::flip(short kind)
{
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->flip(kind);
    }
    mDoRecalcBounds = true;
}

void zkSymbolArray::calculateBounds()
{
    // The inverted box is the neutral start for a union: boxes {0, 0, 4, 4} and {2, -1, 6, 3}
    // merge into {0, -1, 6, 4}. With no symbols it stays inverted, so test isEmpty before relying
    // on a width or height.
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
    for (auto const& symbol : mSymbols) {
        if (!symbol)
            continue;
        float bounds[4];
        // This call refreshes the symbol's own box first if needed, so the union is built from
        // current values.
        symbol->getBounds(bounds);
        zkRect::unionRect(mBounds, bounds, mBounds);
    }
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

void zkSymbolArray::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkSymbolArray::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkSymbolArray::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkSymbolArray::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkSymbolArray::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

const float* zkSymbolArray::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkSymbolArray::getBounds(float* out)
{
    refreshBounds();
    for (int i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

void zkSymbolArray::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

// Shifts the cached box and leaves the symbols where they are: a box from 2 to 10 becomes 5 to 13
// with setLeft(5). The next calculateBounds replaces it with the union again. The other setters
// for the box work on the cache in the same way.
void zkSymbolArray::setLeft(float left)
{
    float const width = mBounds[2] - mBounds[0];
    mBounds[0] = left;
    mBounds[2] = left + width;
}

void zkSymbolArray::setTop(float top)
{
    float const height = mBounds[3] - mBounds[1];
    mBounds[1] = top;
    mBounds[3] = top + height;
}

// The left edge stays fixed here, whereas zkSymbol::setWidth keeps the centre.
void zkSymbolArray::setWidth(float width) { mBounds[2] = mBounds[0] + width; }
void zkSymbolArray::setHeight(float height) { mBounds[3] = mBounds[1] + height; }

void zkSymbolArray::setBounds(const float* bounds)
{
    for (int i = 0; i < 4; ++i)
        mBounds[i] = bounds[i];
}

void zkSymbolArray::setBounds(float x, float y, float width, float height)
{
    float const bounds[4] = {x, y, x + width, y + height};
    setBounds(bounds);
}

// Tests the merged box, so a point in the gap between two symbols counts as inside. Use getSpecs
// to ask the symbols one by one.
bool zkSymbolArray::contains(float x, float y)
{
    refreshBounds();
    return zkRect::isPointInRect(x, y, mBounds);
}

bool zkSymbolArray::contains(const float* rect)
{
    refreshBounds();
    return rect && zkRect::isPointInRect(rect[0], rect[1], mBounds) &&
           zkRect::isPointInRect(rect[2], rect[3], mBounds);
}

bool zkSymbolArray::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkSymbolArray::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkSymbolArray");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    // Symbols are written one level deeper, under this array's path. Empty entries leave no trace,
    // so the order in the log need not match the indexes.
    for (auto const& symbol : mSymbols) {
        if (symbol)
            symbol->dump(frame.getSubLevel(), frame.getPath());
    }
    zkGObject_OLD::dump(level, frame.getPath());
}
