/*
 * Holds a chart's title block: it builds and copies the two texts and the background, applies the
 * Title statements to them and hands the parts to the chart's layer. The parts are owned through
 * unique pointers and may be absent, so the code tests a part before it uses it. Errors of parts
 * and layers are taken over into the block, and callers find them through isError. Two kinds of
 * geometry live side by side: mBounds, written by sizing and placing, and the rectangle of the
 * selection knobs, measured from the parts when mDoRecalcBounds is set.
 */
#include "zkTitle.h"

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkChartBox.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"
#include "zkText_OLD.h"

#include <algorithm>

zkTitle::zkTitle(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mDoPlaceInside(kDefaultDoPlaceInside),
      mLocation(kDefaultLocation), mXOffsetDC(0), mYOffsetDC(0),
      mTitleAlignment(kDefaultTitleAlignment), mSubTitleOffsetDC(0), mMargins{0, 0, 0, 0},
      mUseRelativeMargins(kDefaultUseRelativeMargins), mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
    // The class name goes in first because it prefixes the location text passed along whenever a
    // part is made.
    mClassName = kClassName;
    setUserSettings(settings);
    // The qualified call names this class's version outright; an override further down would not
    // be reached from a constructor anyway.
    zkTitle::setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

// Delegates first, so a null source yields a block with default values and null settings. Once the
// delegated constructor has finished, the object counts as built, and a throw from the body below
// runs the destructor.
zkTitle::zkTitle(const zkTitle* other) : zkTitle(other ? other->getUserSettings() : nullptr)
{
    zkTitle::set(other);
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkTitle::~zkTitle()
{
    deleteTitle();
    deleteSubTitle();
    deleteBackground();
}

// Drops all three parts as well as resetting the fields, so a block with defaults has no title,
// subtitle or background until a statement or a create call makes one.
void zkTitle::setDefaults()
{
    deleteTitle();
    deleteSubTitle();
    deleteBackground();
    zkGObject_OLD::setDefaults();
    mDoPlaceInside = kDefaultDoPlaceInside;
    mLocation = kDefaultLocation;
    mXOffsetDC = kDefaultXOffsetDC;
    mYOffsetDC = kDefaultYOffsetDC;
    mTitleAlignment = kDefaultTitleAlignment;
    mSubTitleOffsetDC = kDefaultSubTitleOffsetDC;
    std::copy_n(kDefaultMargins, 4, mMargins);
    mUseRelativeMargins = kDefaultUseRelativeMargins;
    mDoRecalcBounds = true;
    std::fill_n(mBounds, 4, 0.0f);
}

// Makes this block a deep copy: each part is built anew from the other's part, and a part the
// other lacks is absent here too. A null source means defaults.
void zkTitle::set(const zkTitle* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Must come before the deletes, or copying a block onto itself would destroy the very parts it
    // is about to copy.
    if (other == this)
        return;
    deleteTitle();
    deleteSubTitle();
    deleteBackground();
    // By now the old parts are gone, so a source in error leaves this block without parts,
    // carrying the source's error and its own former option values.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    setUserSettings(other->getUserSettings());
    setSelectionKnobs(other->getSelectionKnobs());
    setAppearance(other->getAppearance());
    copyStateOf(*other);
    createTitle(other->mTitle.get());
    createSubTitle(other->mSubTitle.get());
    createBackground(other->mBackground.get());
    // If a part could not be copied, the placement fields below keep their earlier values; callers
    // have to look at isError before they use the result.
    if (isError())
        return;
    mDoPlaceInside = other->mDoPlaceInside;
    mLocation = other->mLocation;
    mXOffsetDC = other->mXOffsetDC;
    mYOffsetDC = other->mYOffsetDC;
    mTitleAlignment = other->mTitleAlignment;
    mSubTitleOffsetDC = other->mSubTitleOffsetDC;
    std::copy_n(other->mMargins, 4, mMargins);
    mUseRelativeMargins = other->mUseRelativeMargins;
    // Bounds and flag travel together, so the copy stands where the source stands without being
    // sized and placed again.
    std::copy_n(other->mBounds, 4, mBounds);
    mDoRecalcBounds = other->mDoRecalcBounds;
}

// ---------------------------------------------------------------- parts

void zkTitle::createText(std::unique_ptr<zkText_OLD>& text, short style,
                         const wchar_t* location)
{
    // makePart receives the recipe as a lambda and the location text for its error report. A text
    // that is already in error is returned early, before its font is touched.
    zkChartBox::makePart(*this, text, mClassName + location, [&] {
        auto made = std::make_unique<zkText_OLD>(getUserSettings());
        if (made->isError())
            return made;
        made->setHAlignment(kDefaultTextAlignment);
        // The style is changed on a local font built from the text's own, so the text's other font
        // properties carry over.
        zkFont_OLD font(made->getFont());
        font.setStyle(style);
        made->setFont(&font);
        return made;
    });
}

void zkTitle::createTitle()
{
    createText(mTitle, kDefaultTitleStyle, L"/createTitle/1");
    // Called for its side effect: the answer is dropped, but an error of the new text becomes the
    // block's error.
    isTitleError();
}

void zkTitle::createSubTitle()
{
    createText(mSubTitle, kDefaultSubTitleStyle, L"/createSubTitle/1");
    isSubTitleError();
}

// Every background starts as the 100 by 100 rectangle with a thin black border on white.
void zkTitle::createBackground()
{
    if (zkChartBox::makePart(*this, mBackground, mClassName + L"/createBackground/1",
                             [&] { return zkBackground::makeDefaultBox(getUserSettings()); }))
        isBackgroundError();
}

template <class Part>
void zkTitle::copyPart(std::unique_ptr<Part>& part, const Part* other, const wchar_t* location)
{
    // The old part goes first, so passing null to one of the create methods that take a source
    // amounts to deleting the part.
    part.reset();
    if (other != nullptr)
        zkChartBox::makePart(*this, part, mClassName + location,
                             [&] { return std::make_unique<Part>(other); });
}

void zkTitle::createTitle(const zkText_OLD* other)
{
    copyPart(mTitle, other, L"/createTitle/2");
    isTitleError();
}

void zkTitle::createSubTitle(const zkText_OLD* other)
{
    copyPart(mSubTitle, other, L"/createSubTitle/2");
    isSubTitleError();
}

void zkTitle::createBackground(const zkPath2D_OLD* other)
{
    copyPart(mBackground, other, L"/createBackground/2");
    isBackgroundError();
}

void zkTitle::deleteTitle() { mTitle.reset(); }
void zkTitle::deleteSubTitle() { mSubTitle.reset(); }
void zkTitle::deleteBackground() { mBackground.reset(); }

// These tests do more than ask: a part's error is recorded in the block as they run, which is why
// several callers ignore the result.
bool zkTitle::isTitleError() { return zkChartBox::takeOver(*this, mTitle.get()); }
bool zkTitle::isSubTitleError() { return zkChartBox::takeOver(*this, mSubTitle.get()); }
bool zkTitle::isBackgroundError() { return zkChartBox::takeOver(*this, mBackground.get()); }
bool zkTitle::isLayerError(const zkLayer_OLD& layer)
{
    return zkChartBox::takeOver(*this, &layer);
}

// ---------------------------------------------------------------- accessors

zkText_OLD* zkTitle::getTitle() const { return mTitle.get(); }
zkText_OLD* zkTitle::getSubTitle() const { return mSubTitle.get(); }
zkPath2D_OLD* zkTitle::getBackground() const { return mBackground.get(); }
short zkTitle::getLocation() const { return mLocation; }
bool zkTitle::getDoPlaceInside() const { return mDoPlaceInside; }
float zkTitle::getXOffsetDC() const { return mXOffsetDC; }
float zkTitle::getYOffsetDC() const { return mYOffsetDC; }
short zkTitle::getTitleAlignment() const { return mTitleAlignment; }
float zkTitle::getSubTitleOffsetDC() const { return mSubTitleOffsetDC; }
bool zkTitle::getUseRelativeMargins() const { return mUseRelativeMargins; }

void zkTitle::getMargins(float* out) const { zkChartBox::copyMargins(mMargins, out); }

// The setters only store the value. Nothing moves until the next sizing or placing call reads it;
// a new alignment, for instance, takes effect in setLeft.
void zkTitle::setLocation(short location) { mLocation = location; }
void zkTitle::setDoPlaceInside(bool inside) { mDoPlaceInside = inside; }
void zkTitle::setXOffsetDC(float offset) { mXOffsetDC = offset; }
void zkTitle::setYOffsetDC(float offset) { mYOffsetDC = offset; }
void zkTitle::setTitleAlignment(short alignment) { mTitleAlignment = alignment; }
void zkTitle::setSubTitleOffsetDC(float offset) { mSubTitleOffsetDC = offset; }
void zkTitle::setUseRelativeMargins(bool relative) { mUseRelativeMargins = relative; }

void zkTitle::setMargins(const float* margins) { zkChartBox::copyMargins(margins, mMargins); }

void zkTitle::setMargins(float left, float top, float right, float bottom)
{
    const float margins[4] = {left, top, right, bottom};
    setMargins(margins);
}

// ---------------------------------------------------------------- statements

void zkTitle::assign(zkAssign* statement)
{
    // A null statement and a function index outside the six cases are both ignored without
    // recording an error.
    if (statement == nullptr)
        return;
    switch (statement->getFnIndex()) {
    case zkFunction::kTitleText:
        assignText(statement);
        return;
    case zkFunction::kTitleStyle:
        assignStyle(statement);
        return;
    case zkFunction::kTitleSubStyle:
        assignSubStyle(statement);
        return;
    case zkFunction::kTitleBackground:
        assignBackground(statement);
        return;
    case zkFunction::kTitleBackgroundOptions:
        assignBackgroundOptions(statement);
        return;
    case zkFunction::kTitleOptions:
        assignOptions(statement);
        return;
    default:
        return;
    }
}

void zkTitle::assignString(std::unique_ptr<zkText_OLD>& text, zkAssign* statement,
                           long position, bool subTitle)
{
    // An omitted string removes the text together with its font and alignment; a later string then
    // starts again from the default style.
    if (statement->isEmpty(position)) {
        text.reset();
        return;
    }
    // An existing text is kept and only its string changes, so a style statement may come before
    // or after the text statement.
    if (!text) {
        subTitle ? createSubTitle() : createTitle();
        // A failed creation can leave the pointer null, so this return has to precede the use of
        // text below.
        if (isError())
            return;
    }
    text->setString(statement->getString(position));
    zkChartBox::takeOver(*this, text.get());
}

void zkTitle::assignText(zkAssign* statement)
{
    // The title string is at the offset and the subtitle string right after it. A statement giving
    // only the first sets the title and deletes any subtitle; if the title fails, the subtitle is
    // left as it was.
    const long o = statement->getArgumentOffset();
    assignString(mTitle, statement, o, false);
    if (isError())
        return;
    assignString(mSubTitle, statement, o + 1, true);
}

// The text reads font, size, style, colour and layout itself; the block's own defaults then
// replace the text's for an omitted style and alignment.
void zkTitle::assignTextStyle(std::unique_ptr<zkText_OLD>& text, zkAssign* statement,
                              bool subTitle, short defaultStyle)
{
    // A style may arrive before any string, so the text is created here and waits for assignString
    // to fill it.
    if (!text) {
        subTitle ? createSubTitle() : createTitle();
        if (isError())
            return;
    }
    const long o = statement->getArgumentOffset();
    text->assign(statement);
    // Puts the offset back to its value on entry, whatever text->assign did with it, so that later
    // readers of the statement count from the same place.
    statement->setArgumentOffset(o);
    if (zkChartBox::takeOver(*this, text.get()))
        return;
    // An omitted style means the default, not the style in force before: a title goes back to 1
    // and a subtitle to 0, even if an earlier statement had set another.
    if (statement->isEmpty(o + 2)) {
        zkFont_OLD font(text->getFont());
        font.setStyle(defaultStyle);
        text->setFont(&font);
    }
    if (statement->isEmpty(o + 4))
        text->setHAlignment(kDefaultTextAlignment);
    // A second check, because setting the font or the alignment may have raised an error after the
    // first one.
    zkChartBox::takeOver(*this, text.get());
}

void zkTitle::assignStyle(zkAssign* statement)
{
    assignTextStyle(mTitle, statement, false, kDefaultTitleStyle);
}

void zkTitle::assignSubStyle(zkAssign* statement)
{
    assignTextStyle(mSubTitle, statement, true, kDefaultSubTitleStyle);
}

void zkTitle::assignBackground(zkAssign* statement)
{
    // The flag is raised only when the helper answers true; otherwise the knobs keep the rectangle
    // they have.
    if (zkChartBox::assignBackground(*this, statement))
        mDoRecalcBounds = true;
}

void zkTitle::assignBackgroundOptions(zkAssign* statement)
{
    if (zkChartBox::assignBackgroundOptions(*this, statement))
        mDoRecalcBounds = true;
}

// Every option statement sets all six fields: an omitted argument brings back its default.
void zkTitle::assignOptions(zkAssign* statement)
{
    // A statement that gives only location 5 therefore also sets placing inside to false, all
    // three offsets to 0 and the alignment to 2. The margins are not among these arguments and
    // stay as they are.
    const long o = statement->getArgumentOffset();
    mLocation = statement->getShort(o, kDefaultLocation);
    mDoPlaceInside = statement->getBoolean(o + 1, kDefaultDoPlaceInside);
    mXOffsetDC = statement->getFloat(o + 2, kDefaultXOffsetDC);
    mYOffsetDC = statement->getFloat(o + 3, kDefaultYOffsetDC);
    mSubTitleOffsetDC = statement->getFloat(o + 4, kDefaultSubTitleOffsetDC);
    mTitleAlignment = statement->getShort(o + 5, kDefaultTitleAlignment);
}

// ---------------------------------------------------------------- layer

// Background, subtitle and title, in drawing order.
void zkTitle::setUpLayer(zkLayerManager* layerManager)
{
    if (layerManager == nullptr)
        return;
    auto addTexts = [this](zkLayer_OLD& layer) {
        // The subtitle is added before the title, so the title is drawn later and lies on top
        // where the two overlap.
        for (const zkText_OLD* text : {mSubTitle.get(), mTitle.get()}) {
            if (text == nullptr)
                continue;
            layer.addText(*text);
            // A layer error is taken over by the block, and false tells the helper that adding the
            // texts broke off.
            if (isLayerError(layer))
                return false;
        }
        return true;
    };
    zkChartBox::setUpLayer(*this, layerManager, zkLayer_OLD::kTitle, mBackground.get(),
                           mClassName + L"/setUpLayer/1", addTexts);
}

// ---------------------------------------------------------------- geometry

short zkTitle::getID() const { return static_cast<short>(kTitle); }

bool zkTitle::getSpecs(zkObjectSpecs* specs)
{
    // The tests run from left to right: the null check protects the calls after it, and getBounds
    // brings the knobs up to date before the cursor is compared with the block.
    if (specs == nullptr || !specs->contains(getBounds()) ||
        !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

// The block reaches the picture only through its layer.
void zkTitle::draw(zkDevice_OLD*) {}
void zkTitle::drawShadowOnly(zkDevice_OLD*) {}
void zkTitle::drawWithoutShadow(zkDevice_OLD*) {}

void zkTitle::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    // The knobs get their rectangle only in calculateBounds, so a pending change must be worked
    // off before they are drawn.
    if (mDoRecalcBounds)
        calculateBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// The same operation on every part the block has; the knobs follow the parts.
template <class Operation>
void zkTitle::forEachPart(Operation operation)
{
    // The casts give the list one element type; three different pointer types would not form a
    // single braced list.
    for (zkGObject_OLD* part : {static_cast<zkGObject_OLD*>(mTitle.get()),
                                static_cast<zkGObject_OLD*>(mSubTitle.get()),
                                static_cast<zkGObject_OLD*>(mBackground.get())}) {
        if (part)
            operation(part);
    }
    // Set even when the block has no parts. mBounds is not changed here; only the knobs are
    // measured again later.
    mDoRecalcBounds = true;
}

void zkTitle::transform(const zkTransform2D_OLD* t)
{
    forEachPart([&](zkGObject_OLD* part) { part->transform(t); });
}

void zkTitle::translate(float dx, float dy)
{
    forEachPart([&](zkGObject_OLD* part) { part->translate(dx, dy); });
}

void zkTitle::translate(float distance, bool horizontal)
{
    forEachPart([&](zkGObject_OLD* part) { part->translate(distance, horizontal); });
}

void zkTitle::flip(short kind, float cx, float cy)
{
    forEachPart([&](zkGObject_OLD* part) { part->flip(kind, cx, cy); });
}

void zkTitle::flip(short kind)
{
    forEachPart([&](zkGObject_OLD* part) { part->flip(kind); });
}

void zkTitle::rotate(float angle, float cx, float cy)
{
    // When doRotate turns the angle down, neither the parts nor the flag are touched.
    if (doRotate(angle))
        forEachPart([&](zkGObject_OLD* part) { part->rotate(angle, cx, cy); });
}

void zkTitle::rotate(float angle)
{
    if (doRotate(angle))
        forEachPart([&](zkGObject_OLD* part) { part->rotate(angle); });
}

// The selection knobs follow the parts; the block's own bounds stay as placed.
void zkTitle::calculateBounds()
{
    float rect[4];
    auto forEachText = [this](auto measure) {
        // A generic lambda, so the helper can pass in its own measuring step and have it run on
        // each text that exists.
        for (zkText_OLD* text : {mTitle.get(), mSubTitle.get()})
            if (text != nullptr)
                measure(*text);
    };
    zkChartBox::measure(mBackground.get(), forEachText, rect);
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(rect);
    // Cleared even without knobs, otherwise each getBounds call would measure the parts again.
    mDoRecalcBounds = false;
}

// Returns a pointer to the member array itself, so its values change with the next sizing or
// placing call; copy them to keep them. A pending recalculation refreshes the knobs, not the
// returned numbers.
const float* zkTitle::getBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

float zkTitle::getLeft() { return getBounds()[0]; }
float zkTitle::getTop() { return getBounds()[1]; }
// Width and height are those of the outline, without the border and shadow that getFullWidth and
// getFullHeight add.
float zkTitle::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkTitle::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkTitle::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkTitle::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    // Bounds of 10, 20, 110, 60 give the centre 60, 40.
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

// Keeps the left edge and moves the right one: with left 10, a width of 100 puts the right edge at
// 110. The parts are not resized.
void zkTitle::setWidth(float width) { mBounds[2] = mBounds[0] + width; }
void zkTitle::setHeight(float height) { mBounds[3] = mBounds[1] + height; }

// Points on the edges count as inside.
bool zkTitle::contains(float x, float y)
{
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

bool zkTitle::contains(const float* rect)
{
    if (rect == nullptr)
        return false;
    const float* b = getBounds();
    // The rectangle is read as left, top, right, bottom and must lie wholly within the bounds; a
    // shared edge still counts.
    return b[0] <= rect[0] && rect[2] <= b[2] && b[1] <= rect[1] && rect[3] <= b[3];
}

bool zkTitle::contains(float x, float y, float width, float height)
{
    // Turns corner and size into two corners: 10, 20 with size 30 by 5 becomes 10, 20, 40, 25.
    const float rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkTitle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool  doPlaceInside:      ", mDoPlaceInside);
    zkLogFile::write(L"short location:           ", mLocation);
    zkLogFile::write(L"float xOffsetDC:          ", mXOffsetDC);
    zkLogFile::write(L"float yOffsetDC:          ", mYOffsetDC);
    zkLogFile::write(L"short titleAlignment:     ", mTitleAlignment);
    zkLogFile::write(L"float subTitleOffsetDC:   ", mSubTitleOffsetDC);
    zkLogFile::write(L"float margins[4]:         ", mMargins[0], mMargins[1], mMargins[2],
                     mMargins[3]);
    zkLogFile::write(L"bool  useRelativeMargins: ", mUseRelativeMargins);
    // Written as stored, without a recalculation, so the flag on the next line shows whether one
    // was pending.
    zkLogFile::write(L"float bounds[4]:          ", mBounds[0], mBounds[1], mBounds[2],
                     mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds:     ", mDoRecalcBounds);
    for (const zkGObject_OLD* part :
         {static_cast<const zkGObject_OLD*>(mTitle.get()),
          static_cast<const zkGObject_OLD*>(mSubTitle.get()),
          static_cast<const zkGObject_OLD*>(mBackground.get())}) {
        if (part)
            part->dump(frame.getSubLevel(), frame.getPath());
    }
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
