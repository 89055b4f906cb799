#include "zkBasicSymbol.h"

#include <new>

#include "zkAssign.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

namespace {

constexpr float kSizeFactors[zkBasicSymbol::kNumOfTypes + 1] = {
    1.0f,     1.41421f, 1.12838f, 1.0f, 1.41421f, 1.51967f, 1.51967f, 1.0f, 1.12838f, 1.0f,
    1.41421f, 1.51967f, 1.51967f, 1.0f, 1.0f,     1.0f,     1.0f,     1.0f, 1.0f};

// The devices end the lines of these kinds flat by setting the cap on the stroke they are
// given, where it stays; they only read the stroke of the other kinds, and the paints of all.
bool capMadeFlat(short type)
{
    return type == zkBasicSymbol::kCross || type == zkBasicSymbol::kBullet ||
           type == zkBasicSymbol::kPlus || type == zkBasicSymbol::kCircle ||
           type >= zkBasicSymbol::kHBar;
}

} // namespace

zkBasicSymbol::zkBasicSymbol(const zkUserSettings* settings)
    : zkSymbol(settings), mType(kDefaultType), mSize(kDefaultSize)
{
    setOwnDefaults();
    setBorderStroke();
    setBorderPaint();
    setFillPaint();
    failIfError();
}

zkBasicSymbol::zkBasicSymbol(zkAssign* statement)
    : zkSymbol(statement ? statement->getUserSettings() : nullptr),
      mType(kDefaultType), mSize(kDefaultSize)
{
    setOwnDefaults();
    assign(statement);
}

zkBasicSymbol::zkBasicSymbol(const zkBasicSymbol* other)
    : zkSymbol(other ? other->getUserSettings() : nullptr),
      mType(kDefaultType), mSize(kDefaultSize)
{
    set(other);
    failIfError();
}

zkBasicSymbol::zkBasicSymbol(const zkBasicSymbol& other) : zkBasicSymbol(&other) {}

zkBasicSymbol::~zkBasicSymbol() = default;

short zkBasicSymbol::getID() const { return short(kBasicSymbol); }

bool zkBasicSymbol::getSpecs(zkObjectSpecs* specs) { return getSymbolSpecs(specs); }

void zkBasicSymbol::setOwnDefaults()
{
    mType = kDefaultType;
    mSize = kDefaultSize;
    setWidth(kDefaultSize);
    setHeight(kDefaultSize);
}

void zkBasicSymbol::setDefaults()
{
    zkSymbol::setDefaults();
    setOwnDefaults();
}

short zkBasicSymbol::getType() const { return mType; }
float zkBasicSymbol::getSize() const { return mSize; }

void zkBasicSymbol::setType(short type)
{
    mType = static_cast<unsigned short>(type) <= kNumOfTypes ? type : kDefaultType;
}

void zkBasicSymbol::setSize(float size)
{
    mSize = float(zkGRAPH::zkMath::clamp(size, 0.0, kMaxSymbolSize));
    setDimension(mSize, mSize);
}

bool zkBasicSymbol::isHollow() const { return mType >= kCircle && mType <= kHollowUpTriangle; }
bool zkBasicSymbol::hasSymbol() const { return mType != kNone; }

float zkBasicSymbol::getMaxSize() const
{
    if (mType < 0 || mType > kNumOfTypes)
        return 0.0f;
    return mSize * kSizeFactors[mType];
}

std::unique_ptr<zkSymbol> zkBasicSymbol::clone() const
{
    return std::make_unique<zkBasicSymbol>(this);
}

void zkBasicSymbol::set(const zkBasicSymbol& other) { set(&other); }

void zkBasicSymbol::set(const zkBasicSymbol* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this || !copySymbol(*other))
        return;
    mType = other->mType;
    mSize = other->mSize;
}

void zkBasicSymbol::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkBasicSymbol::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || mType == kNone)
        return;
    float const x = getXCenter() + getXOffset(), y = getYCenter() + getYOffset();
    zkPaint_OLD* const border = getBorderPaintToDraw();
    zkPaint_OLD* const fill = getFillPaintToDraw();
    drawWith([&](zkStroke_OLD* stroke) {
        device->drawSymbol(stroke, border, fill, mType, mSize, x, y);
    });
}

void zkBasicSymbol::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || mType == kNone || !hasShadow())
        return;
    float const x = getXCenter() + getXOffset(), y = getYCenter() + getYOffset();
    zkShadow_OLD* const shadow = getShadow();
    drawWith([&](zkStroke_OLD* stroke) { device->drawSymbol(stroke, shadow, mType, mSize, x, y); });
}

// A marker is drawn from the parts it shares with the other markers of its series. A kind
// whose cap the device may set is handed the marker's own stroke, so that what the device
// left on it is the marker's; lent for that call alone, the stroke is then shared again with
// the equal stroke of the markers before.
template <class Draw>
void zkBasicSymbol::drawWith(Draw draw)
{
    if (!capMadeFlat(mType)) {
        draw(getBorderStrokeToDraw());
        return;
    }
    zkGObjectAppearance_OLD* const look = getAppearance();
    bool const lentBefore = look->isBorderStrokeLent();
    zkStroke_OLD* own = nullptr;
    try {
        own = getBorderStroke();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/draw/1");
        return;
    }
    draw(own);
    if (!lentBefore)
        look->shareBorderStrokeAgain();
}

void zkBasicSymbol::assign(zkAssign* statement)
{
    // A series' symbol statement refines the shape and size the series already has.
    short const type = mType;
    float const size = mSize;
    setDefaults();
    if (!statement)
        return;
    if (statement->getFnIndex() == zkFunction::kAddSymbol)
        assignAddSymbol(statement);
    else if (statement->getFnIndex() == zkFunction::kSymbolStyle)
        assignStyle(statement, true, type, size);
    else
        assignStyle(statement, false, kDefaultType, kDefaultSize);
    if (mType == kNone)
        setDimension(0.0f, 0.0f);
}

void zkBasicSymbol::assignAddSymbol(zkAssign* a)
{
    long const o = a->getArgumentOffset();
    setBorderStroke();
    setBorderPaint();
    setFillPaint();
    setCenter(a->getFloat(o), a->getFloat(o + 1));
    mType = a->getShort(o + 2, kDefaultType);
    mSize = a->getFloat(o + 3, kDefaultSize);
    a->moveArgumentOffset(4);
    if (!assignAppearance(a, o + 7))
        return;
    if (a->getNumOfArguments() > 9) {
        a->moveArgumentOffset(4);
        assignShadow(a);
    }
}

void zkBasicSymbol::assignStyle(zkAssign* a, bool isSymbolStyle, short type, float size)
{
    long const o = a->getArgumentOffset();
    mType = a->getShort(o, type);
    mSize = a->getFloat(o + 1, size);
    if (isSymbolStyle)
        setDimension(mSize, mSize);
    a->moveArgumentOffset(2);
    if (!assignAppearance(a, o + 5))
        return;
    if (isSymbolStyle)
        a->moveArgumentOffset(-3);
}

// The stroke at the current offset, then colour and pattern for both border and fill, and
// a border colour and pattern of their own when given (a hollow shape keeps the first);
// the offset ends on the colour. False at the first error.
bool zkBasicSymbol::assignAppearance(zkAssign* a, long borderColor)
{
    assignBorderStroke(a);
    if (isError())
        return false;
    a->moveArgumentOffset(1);
    assignBorderPaint(a);
    if (isError())
        return false;
    assignFillPaint(a);
    if (isError())
        return false;
    if ((!a->isEmpty(borderColor) || !a->isEmpty(borderColor + 1)) && !isHollow()) {
        a->moveArgumentOffset(2);
        assignBorderPaint(a);
        if (isError())
            return false;
        a->moveArgumentOffset(-2);
    }
    return true;
}

void zkBasicSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkBasicSymbol");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short type: ", mType);
    zkLogFile::write(L"float size: ", mSize);
    zkSymbol::dump(level, frame.getPath());
}
