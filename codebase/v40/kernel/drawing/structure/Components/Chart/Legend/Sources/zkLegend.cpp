/*
 * Holds the layout options, reference text, background, texts and entries of a chart legend.
 * Statements reach it through assign, which writes options, texts and style; setUpLayer later puts
 * the background and the entries that have a text into a layer. Errors of owned parts are taken
 * over into the legend, so a caller checks the legend alone, and multi-step methods stop at the
 * first error. The bounds are a cache: moving parts or changing the background marks them stale
 * through mDoRecalcBounds, and getBounds measures again on demand.
 */
#include "zkLegend.h"

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkChartBox.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLegendItem.h"
#include "zkLocalization.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <new>

zkLegend::zkLegend(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mLanguageID(kDefaultLanguageID), mDoPlaceInside(false),
      mLocation(kDefaultLocation), mXOffsetDC(0), mYOffsetDC(0), mNumOfRows(kDefaultNumOfRows),
      mNumOfColumns(kDefaultNumOfColumns), mDoArrangeColumnByColumn(false),
      mDoArrangeReversed(false), mUseEquidstantColumnWidths(false),
      mUseEquidstantRowHeights(false), mDoCenterIfIncomplete(false),
      mMarkerType(kDefaultMarkerType), mMarkerShape(kDefaultMarkerShape),
      mMarkerWidthDC(kDefaultMarkerWidthDC), mMarkerHeightDC(kDefaultMarkerHeightDC),
      mTextLocation(kDefaultTextLocation), mRowGap(kDefaultRowGap), mColumnGap(kDefaultColumnGap),
      mMarkerGap(kDefaultMarkerGap), mUseRelativeRowGap(false), mUseRelativeColumnGap(false),
      mUseRelativeMarkerGap(false), mMargins{0, 0, 0, 0}, mUseRelativeMargins(false),
      mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
    mClassName = kClassName;
    setUserSettings(settings);
    // The qualified call names this class's version, the one that would run during construction in
    // any case. It also creates the reference text, which can fail, hence the check that follows.
    zkLegend::setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

// The delegated constructor first builds a complete default legend, and set() then replaces its
// contents. A null source is allowed and leaves the defaults. As the delegated constructor has
// finished by then, the destructor runs if the throw below is reached.
zkLegend::zkLegend(const zkLegend* other) : zkLegend(other ? other->getUserSettings() : nullptr)
{
    zkLegend::set(other);
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

zkLegend::~zkLegend() { clearContents(); }

// Drops the parts, texts and stored row and column sizes. Options, margins and bounds stay, so
// callers that need them reset must do it themselves.
void zkLegend::clearContents()
{
    deleteRowHeights();
    deleteColumnWidths();
    deleteReferenceText();
    deleteTexts();
    deleteItems();
    deleteBackground();
}

// Puts the legend back to its initial state: a fresh reference text, no background, no texts and
// no entries. If the reference text cannot be made, the method returns before it touches the
// options.
void zkLegend::setDefaults()
{
    clearContents();
    zkGObject_OLD::setDefaults();
    createReferenceText();
    if (isError())
        return;
    const zkUserSettings* settings = getUserSettings();
    // The language follows the user settings when there are any; it selects the wording of the
    // default entry texts.
    mLanguageID = settings ? settings->getLanguageID() : kDefaultLanguageID;
    mDoPlaceInside = kDefaultDoPlaceInside;
    mLocation = kDefaultLocation;
    mXOffsetDC = kDefaultXOffsetDC;
    mYOffsetDC = kDefaultYOffsetDC;
    mNumOfRows = kDefaultNumOfRows;
    mNumOfColumns = kDefaultNumOfColumns;
    mDoArrangeColumnByColumn = kDefaultDoArrangeColumnByColumn;
    mDoArrangeReversed = kDefaultDoArrangeReversed;
    mUseEquidstantColumnWidths = kDefaultUseEquidstantColumnWidths;
    mUseEquidstantRowHeights = kDefaultUseEquidstantRowHeights;
    mDoCenterIfIncomplete = kDefaultDoCenterIfIncomplete;
    mMarkerType = kDefaultMarkerType;
    mMarkerShape = kDefaultMarkerShape;
    mMarkerWidthDC = kDefaultMarkerWidthDC;
    mMarkerHeightDC = kDefaultMarkerHeightDC;
    mTextLocation = kDefaultTextLocation;
    mMarkerGap = kDefaultMarkerGap;
    mRowGap = kDefaultRowGap;
    mColumnGap = kDefaultColumnGap;
    mUseRelativeMarkerGap = kDefaultUseRelativeMarkerGap;
    mUseRelativeRowGap = kDefaultUseRelativeRowGap;
    mUseRelativeColumnGap = kDefaultUseRelativeColumnGap;
    std::copy_n(kDefaultMargins, 4, mMargins);
    mUseRelativeMargins = kDefaultUseRelativeMargins;
    std::fill_n(mBounds, 4, 0.0f);
    // The zero rectangle is a placeholder; with the flag set, the next getBounds() measures the
    // parts.
    mDoRecalcBounds = true;
}

// Options, reference text and background; the texts and entries come from the next set-up.
void zkLegend::set(const zkLegend* other)
{
    // No source means defaults, which is what the copying constructor relies on for a null
    // argument.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // This test has to come before clearContents(), which would otherwise destroy the very parts
    // that are to be copied.
    if (other == this)
        return;
    clearContents();
    setUserSettings(other->getUserSettings());
    // A source in error passes on its error and nothing else; this legend then stays without parts
    // and with its previous options.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    // The parts are made anew from the source's, so each legend owns its own. They come before the
    // options because they can fail, and a failure leaves the options as they were.
    createReferenceText(other->mReferenceText.get());
    createBackground(other->mBackground.get());
    if (isError())
        return;
    mLanguageID = other->mLanguageID;
    mDoPlaceInside = other->mDoPlaceInside;
    mLocation = other->mLocation;
    mXOffsetDC = other->mXOffsetDC;
    mYOffsetDC = other->mYOffsetDC;
    mNumOfRows = other->mNumOfRows;
    mNumOfColumns = other->mNumOfColumns;
    mDoArrangeColumnByColumn = other->mDoArrangeColumnByColumn;
    mDoArrangeReversed = other->mDoArrangeReversed;
    mUseEquidstantColumnWidths = other->mUseEquidstantColumnWidths;
    mUseEquidstantRowHeights = other->mUseEquidstantRowHeights;
    mDoCenterIfIncomplete = other->mDoCenterIfIncomplete;
    mMarkerType = other->mMarkerType;
    mMarkerShape = other->mMarkerShape;
    mMarkerWidthDC = other->mMarkerWidthDC;
    mMarkerHeightDC = other->mMarkerHeightDC;
    mTextLocation = other->mTextLocation;
    mMarkerGap = other->mMarkerGap;
    mRowGap = other->mRowGap;
    mColumnGap = other->mColumnGap;
    mUseRelativeMarkerGap = other->mUseRelativeMarkerGap;
    mUseRelativeRowGap = other->mUseRelativeRowGap;
    mUseRelativeColumnGap = other->mUseRelativeColumnGap;
    std::copy_n(other->mMargins, 4, mMargins);
    mUseRelativeMargins = other->mUseRelativeMargins;
    // clearContents() emptied both lists above; they are refilled with the layout sizes of the
    // source.
    mRowHeightsDC = other->mRowHeightsDC;
    mColumnWidthsDC = other->mColumnWidthsDC;
}

// ---------------------------------------------------------------- parts

void zkLegend::createReferenceText()
{
    // The object is allocated inside makePart, which gets the legend and a location string. The
    // suffixes /1 and /2 tell the default version of a part from the copying one.
    zkChartBox::makePart(*this, mReferenceText, mClassName + L"/createReferenceText/1",
                         [&] { return std::make_unique<zkText_OLD>(getUserSettings()); });
    isReferenceTextError();
}

// A null source leaves the legend without a reference text; assignStyle makes one when it needs
// it.
void zkLegend::createReferenceText(const zkText_OLD* text)
{
    mReferenceText.reset();
    if (text == nullptr)
        return;
    zkChartBox::makePart(*this, mReferenceText, mClassName + L"/createReferenceText/2",
                         [&] { return std::make_unique<zkText_OLD>(text); });
    isReferenceTextError();
}

// Makes the default box, whereas the overload below copies a given path.
void zkLegend::createBackground()
{
    if (zkChartBox::makePart(*this, mBackground, mClassName + L"/createBackground/1",
                             [&] { return zkBackground::makeDefaultBox(getUserSettings()); }))
        isBackgroundError();
}

// The old background goes first, so a null path is the way to remove it. The bounds then come from
// the entries.
void zkLegend::createBackground(const zkPath2D_OLD* path)
{
    mBackground.reset();
    if (path == nullptr)
        return;
    zkChartBox::makePart(*this, mBackground, mClassName + L"/createBackground/2",
                         [&] { return std::make_unique<zkPath2D_OLD>(path); });
    isBackgroundError();
}

void zkLegend::deleteReferenceText() { mReferenceText.reset(); }
void zkLegend::deleteBackground() { mBackground.reset(); }
void zkLegend::deleteTexts() { mTexts.clear(); }
void zkLegend::deleteItems() { mItems.clear(); }
void zkLegend::deleteRowHeights() { mRowHeightsDC.clear(); }
void zkLegend::deleteColumnWidths() { mColumnWidthsDC.clear(); }

// Running out of memory becomes an error on the legend and no exception leaves the method; callers
// have to test isError() afterwards, as assignTexts does.
void zkLegend::addText(const std::wstring& text)
{
    try {
        mTexts.push_back(text);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addText/1");
    }
}

// Language index 1 selects the second default text and any other index the first. The position n
// counts from 0 but is shown from 1, so n = 0 gives the text followed by 1.
std::wstring zkLegend::getNthDefaultText(long n) const
{
    const short index = zkLocalization::getLanguageIndex(mLanguageID) == 1 ? 1 : 0;
    return std::wstring(kDefaultText[index]) + std::to_wstring(n + 1);
}

// Like the three checks below, this one does more than ask: it takes the part's error over into
// the legend and returns true if there was one.
bool zkLegend::isReferenceTextError()
{
    return zkChartBox::takeOver(*this, mReferenceText.get());
}

bool zkLegend::isBackgroundError() { return zkChartBox::takeOver(*this, mBackground.get()); }

bool zkLegend::isLayerError(const zkLayer_OLD& layer)
{
    return zkChartBox::takeOver(*this, &layer);
}

// An index outside the list counts as no error and leaves the legend unchanged.
bool zkLegend::isItemError(long i)
{
    if (i < 0 || i >= static_cast<long>(mItems.size()))
        return false;
    return zkChartBox::takeOver(*this, mItems[static_cast<size_t>(i)].get());
}

// ---------------------------------------------------------------- accessors

zkText_OLD* zkLegend::getReferenceText() const { return mReferenceText.get(); }
zkPath2D_OLD* zkLegend::getBackground() const { return mBackground.get(); }
short zkLegend::getLocation() const { return mLocation; }
bool zkLegend::getDoPlaceInside() const { return mDoPlaceInside; }
float zkLegend::getXOffsetDC() const { return mXOffsetDC; }
float zkLegend::getYOffsetDC() const { return mYOffsetDC; }
long zkLegend::getNumOfRows() const { return mNumOfRows; }
long zkLegend::getNumOfColumns() const { return mNumOfColumns; }
bool zkLegend::getDoArrangeColumnByColumn() const { return mDoArrangeColumnByColumn; }
bool zkLegend::getDoArrangeReversed() const { return mDoArrangeReversed; }
bool zkLegend::getUseEquidstantColumnWidths() const { return mUseEquidstantColumnWidths; }
bool zkLegend::getUseEquidstantRowHeights() const { return mUseEquidstantRowHeights; }
bool zkLegend::getDoCenterIfIncomplete() const { return mDoCenterIfIncomplete; }
short zkLegend::getMarkerType() const { return mMarkerType; }
float zkLegend::getMarkerWidthDC() const { return mMarkerWidthDC; }
float zkLegend::getMarkerHeightDC() const { return mMarkerHeightDC; }
short zkLegend::getTextLocation() const { return mTextLocation; }
float zkLegend::getMarkerGap() const { return mMarkerGap; }
float zkLegend::getRowGap() const { return mRowGap; }
float zkLegend::getColumnGap() const { return mColumnGap; }
bool zkLegend::getUseRelativeMarkerGap() const { return mUseRelativeMarkerGap; }
bool zkLegend::getUseRelativeRowGap() const { return mUseRelativeRowGap; }
bool zkLegend::getUseRelativeColumnGap() const { return mUseRelativeColumnGap; }
bool zkLegend::getUseRelativeMargins() const { return mUseRelativeMargins; }
long zkLegend::getNumOfItems() const { return static_cast<long>(mItems.size()); }

// copyMargins takes the source first and the target second; setMargins below passes the two the
// other way round.
void zkLegend::getMargins(float* out) const { zkChartBox::copyMargins(mMargins, out); }

// The index wraps around the entries, read as an unsigned number.
zkLegendItem* zkLegend::getNthItem(long n) const
{
    // Besides giving null for an empty legend, this keeps the modulo below from a zero divisor.
    if (mItems.empty())
        return nullptr;
    // With 3 entries, n = 4 gives entry 1. A negative n does not count from the end: -1 turns into
    // the largest unsigned value, which 3 divides, and gives entry 0.
    const unsigned long k = static_cast<unsigned long>(n) % mItems.size();
    return mItems[k].get();
}

// These setters store the value and leave the bounds cache alone, because the bounds are measured
// from the background and the entries and not from the options.
void zkLegend::setLocation(short location) { mLocation = location; }
void zkLegend::setDoPlaceInside(bool inside) { mDoPlaceInside = inside; }
void zkLegend::setXOffsetDC(float offset) { mXOffsetDC = offset; }
void zkLegend::setYOffsetDC(float offset) { mYOffsetDC = offset; }
void zkLegend::setNumOfRows(long rows) { mNumOfRows = rows; }
void zkLegend::setNumOfColumns(long columns) { mNumOfColumns = columns; }
void zkLegend::setDoArrangeColumnByColumn(bool flag) { mDoArrangeColumnByColumn = flag; }
void zkLegend::setDoArrangeReversed(bool flag) { mDoArrangeReversed = flag; }
void zkLegend::setUseEquidstantColumnWidths(bool flag) { mUseEquidstantColumnWidths = flag; }
void zkLegend::setUseEquidstantRowHeights(bool flag) { mUseEquidstantRowHeights = flag; }
void zkLegend::setDoCenterIfIncomplete(bool flag) { mDoCenterIfIncomplete = flag; }
void zkLegend::setMarkerType(short type) { mMarkerType = type; }
void zkLegend::setMarkerWidthDC(float width) { mMarkerWidthDC = width; }
void zkLegend::setMarkerHeightDC(float height) { mMarkerHeightDC = height; }
void zkLegend::setTextLocation(short location) { mTextLocation = location; }
void zkLegend::setMarkerGap(float gap) { mMarkerGap = gap; }
void zkLegend::setRowGap(float gap) { mRowGap = gap; }
void zkLegend::setColumnGap(float gap) { mColumnGap = gap; }
void zkLegend::setUseRelativeMarkerGap(bool flag) { mUseRelativeMarkerGap = flag; }
void zkLegend::setUseRelativeRowGap(bool flag) { mUseRelativeRowGap = flag; }
void zkLegend::setUseRelativeColumnGap(bool flag) { mUseRelativeColumnGap = flag; }
void zkLegend::setUseRelativeMargins(bool flag) { mUseRelativeMargins = flag; }

void zkLegend::setMargins(const float* margins) { zkChartBox::copyMargins(margins, mMargins); }

// The order left, top, right, bottom is the one in which mMargins is stored.
void zkLegend::setMargins(float left, float top, float right, float bottom)
{
    const float margins[4] = {left, top, right, bottom};
    setMargins(margins);
}

// ---------------------------------------------------------------- statements

void zkLegend::assign(zkAssign* statement)
{
    // A null statement and, further down, a function index that is not a legend one are ignored
    // without an error, so callers need not filter.
    if (statement == nullptr)
        return;
    switch (statement->getFnIndex()) {
    case zkFunction::kLegendTexts:
        assignTexts(statement);
        return;
    case zkFunction::kLegendStyle:
        assignStyle(statement);
        return;
    case zkFunction::kLegendBackground:
        assignBackground(statement);
        return;
    case zkFunction::kLegendBackgroundOptions:
        assignBackgroundOptions(statement);
        return;
    case zkFunction::kLegendOptions:
        assignOptions(statement);
        return;
    default:
        return;
    }
}

// An omitted text is the default one of its position.
void zkLegend::assignTexts(zkAssign* statement)
{
    // The new texts replace the old ones as a whole; a statement without arguments leaves none.
    deleteTexts();
    const long o = statement->getArgumentOffset();
    // a walks over the arguments and k over the text positions. With offset 2 and 5 arguments, a
    // runs 2, 3, 4 while k runs 0, 1, 2; if argument 3 is empty, its text is the default one
    // numbered 2.
    for (long a = o, k = 0; a < statement->getNumOfArguments(); ++a, ++k) {
        addText(statement->isEmpty(a) ? getNthDefaultText(k) : statement->getString(a));
        if (isError())
            return;
    }
}

// The reference text reads the style; the legend's own defaults replace the text's for an
// omitted style and alignment.
void zkLegend::assignStyle(zkAssign* statement)
{
    // The reference text may be absent after copying a legend that had none.
    if (!mReferenceText) {
        createReferenceText();
        if (isError())
            return;
    }
    // The offset is kept and put back after the reference text has read its arguments, so the
    // statement leaves here with the offset it came with.
    const long o = statement->getArgumentOffset();
    mReferenceText->assign(statement);
    statement->setArgumentOffset(o);
    if (isReferenceTextError())
        return;
    // The text's own assign has already filled in its default for an omitted style, so the
    // legend's default has to be written after it. The change is made on a copy of the font and
    // handed back through setFont.
    if (statement->isEmpty(o + 2) && mReferenceText->getFont()) {
        zkFont_OLD font(mReferenceText->getFont());
        font.setStyle(kDefaultTextStyle);
        mReferenceText->setFont(&font);
    }
    // The alignment is the fifth argument from the offset; when it is empty, the legend's default
    // overrides the one the text chose.
    if (statement->isEmpty(o + 4))
        mReferenceText->setHAlignment(kDefaultTextAlignment);
    // Setting the font or alignment can leave a new error on the text, so it is taken over once
    // more.
    isReferenceTextError();
}

void zkLegend::assignBackground(zkAssign* statement)
{
    // The background decides the bounds when there is one, so a change reported by zkChartBox
    // makes the cached rectangle stale.
    if (zkChartBox::assignBackground(*this, statement))
        mDoRecalcBounds = true;
}

void zkLegend::assignBackgroundOptions(zkAssign* statement)
{
    if (zkChartBox::assignBackgroundOptions(*this, statement))
        mDoRecalcBounds = true;
}

// Every option statement writes every field it covers: omitted ones go back to defaults.
void zkLegend::assignOptions(zkAssign* statement)
{
    const long o = statement->getArgumentOffset();
    // These fields come from one list argument that may be short or empty, so they are reset
    // before the list is read. The margins and the relative flags are not part of this statement
    // and keep their values.
    mNumOfRows = kDefaultNumOfRows;
    mNumOfColumns = kDefaultNumOfColumns;
    mDoArrangeColumnByColumn = mDoArrangeReversed = false;
    mUseEquidstantColumnWidths = mUseEquidstantRowHeights = mDoCenterIfIncomplete = false;
    mLocation = statement->getShort(o, kDefaultLocation);
    mDoPlaceInside = statement->getBoolean(o + 1, kDefaultDoPlaceInside);
    mXOffsetDC = statement->getFloat(o + 2, kDefaultXOffsetDC);
    mYOffsetDC = statement->getFloat(o + 3, kDefaultYOffsetDC);
    // An empty argument counts as a list of no items, which skips the loop below.
    const long n = statement->isEmpty(o + 4) ? 0 : statement->getNumOfItems(o + 4);
    // Maps list items 2 to 6 to their flags, in this order; the item number less 2 is the index
    // here.
    bool* const flags[5] = {&mDoArrangeColumnByColumn, &mDoArrangeReversed,
                            &mUseEquidstantColumnWidths, &mUseEquidstantRowHeights,
                            &mDoCenterIfIncomplete};
    // The list (2, 3, true) sets 2 rows, 3 columns and column by column arrangement and leaves the
    // other four flags false. The cap of 7 keeps k - 2 within the five flags, so further items are
    // ignored.
    for (long k = 0; k < std::min<long>(n, 7); ++k) {
        if (k == 0)
            mNumOfRows = statement->getNthLong(o + 4, 0);
        else if (k == 1)
            mNumOfColumns = statement->getNthLong(o + 4, 1);
        else
            *flags[k - 2] = statement->getNthBoolean(o + 4, k);
    }
    mMarkerType = statement->getShort(o + 5, kDefaultMarkerType);
    mMarkerWidthDC = statement->getFloat(o + 6, kDefaultMarkerWidthDC);
    mMarkerHeightDC = statement->getFloat(o + 7, kDefaultMarkerHeightDC);
    mMarkerGap = statement->getFloat(o + 8, kDefaultMarkerGap);
    mRowGap = statement->getFloat(o + 9, kDefaultRowGap);
    mColumnGap = statement->getFloat(o + 10, kDefaultColumnGap);
    mTextLocation = statement->getShort(o + 11, kDefaultTextLocation);
    mMarkerShape = statement->getShort(o + 12, kDefaultMarkerShape);
}

// ---------------------------------------------------------------- layer

// The background first, then each entry with a text, marker before text.
void zkLegend::setUpLayer(zkLayerManager* layerManager)
{
    // A legend without entries adds nothing, not even its background.
    if (layerManager == nullptr || mItems.empty())
        return;
    const long n = getNumOfItems();
    // Entries beyond the number of texts are left out, and so are texts beyond the number of
    // entries.
    const long t = std::min<long>(static_cast<long>(mTexts.size()), n);
    // In reversed order the entries with a text stand at the end of the list: with 5 entries and 3
    // texts, entries 2 to 4 are added. Otherwise it is entries 0 to 2.
    const long first = mDoArrangeReversed ? n - t : 0;
    auto addItems = [&](zkLayer_OLD& layer) {
        for (long i = first; i < first + t; ++i) {
            mItems[static_cast<size_t>(i)]->addToLayer(layer);
            // Either kind of error is taken over into the legend, and the false result reports
            // that adding stopped early.
            if (isItemError(i) || isLayerError(layer))
                return false;
        }
        return true;
    };
    // zkChartBox does the steps around the entries and gets the background and the function that
    // adds them. The lambda refers to local variables, so it must not outlive this call.
    zkChartBox::setUpLayer(*this, layerManager, zkLayer_OLD::kLegend, mBackground.get(),
                           mClassName + L"/setUpLayer/1", addItems);
}

// ---------------------------------------------------------------- geometry

short zkLegend::getID() const { return static_cast<short>(kLegend); }

// A hit test at the cursor position: on a hit the legend enters its identity, appearance and
// state, on a miss specs stays untouched. The bounds may be measured again on the way, which is
// why the method is not const.
bool zkLegend::getSpecs(zkObjectSpecs* specs)
{
    if (specs == nullptr || !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

// The legend reaches the picture only through its layer.
void zkLegend::draw(zkDevice_OLD*) {}
void zkLegend::drawShadowOnly(zkDevice_OLD*) {}
void zkLegend::drawWithoutShadow(zkDevice_OLD*) {}

void zkLegend::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    // Measuring also places the knobs, so stale bounds have to be renewed before the knobs are
    // drawn.
    if (mDoRecalcBounds)
        calculateBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Applies one operation to each entry and to the background if there is one. The two are of
// different classes, so callers pass a generic lambda. The reference text is not touched. The
// bounds are marked stale afterwards, which spares transform, translate, flip and rotate from
// doing it themselves.
template <class Operation>
void zkLegend::forEachPart(Operation operation)
{
    for (const std::unique_ptr<zkLegendItem>& item : mItems)
        operation(*item);
    if (mBackground)
        operation(*mBackground);
    mDoRecalcBounds = true;
}

void zkLegend::transform(const zkTransform2D_OLD* t)
{
    forEachPart([&](auto& part) { part.transform(t); });
}

void zkLegend::translate(float dx, float dy)
{
    forEachPart([&](auto& part) { part.translate(dx, dy); });
}

void zkLegend::translate(float distance, bool horizontal)
{
    forEachPart([&](auto& part) { part.translate(distance, horizontal); });
}

void zkLegend::flip(short kind, float cx, float cy)
{
    forEachPart([&](auto& part) { part.flip(kind, cx, cy); });
}

void zkLegend::flip(short kind)
{
    forEachPart([&](auto& part) { part.flip(kind); });
}

// When doRotate turns the angle down, neither the parts nor the cached bounds are touched. The
// overload without a centre follows the same rule.
void zkLegend::rotate(float angle, float cx, float cy)
{
    if (doRotate(angle))
        forEachPart([&](auto& part) { part.rotate(angle, cx, cy); });
}

void zkLegend::rotate(float angle)
{
    if (doRotate(angle))
        forEachPart([&](auto& part) { part.rotate(angle); });
}

// Without a background the entries' own bounds, also of entries left out of the layout.
void zkLegend::calculateBounds()
{
    float rect[4];
    // Lets zkChartBox::measure visit the entries without knowing how the legend stores them.
    auto forEachItem = [this](auto measure) {
        for (const std::unique_ptr<zkLegendItem>& item : mItems)
            measure(*item);
    };
    zkChartBox::measure(mBackground.get(), forEachItem, rect);
    std::copy_n(rect, 4, mBounds);
    // The knobs get the same rectangle as the cache; drawSelectionKnobs counts on this.
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

// The usual way to read the rectangle as left, top, right, bottom. The pointer leads to the member
// itself, so its values change with the next measurement or call of setWidth or setHeight; a
// caller that needs to keep them should use the overload that copies.
const float* zkLegend::getBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

// The position is read through getBounds() and so may trigger a measurement, unlike the size
// below.
float zkLegend::getLeft() { return getBounds()[0]; }
float zkLegend::getTop() { return getBounds()[1]; }
// The size as the layout set it, never recomputed.
float zkLegend::getWidth() { return mBounds[2] - mBounds[0]; }
float zkLegend::getHeight() { return mBounds[3] - mBounds[1]; }
// The left edge stays and the right one moves: with left at 10, a width of 30 puts the right edge
// at 40. The value lasts until calculateBounds() measures the parts again; setHeight works alike
// from the top edge.
void zkLegend::setWidth(float width) { mBounds[2] = mBounds[0] + width; }
void zkLegend::setHeight(float height) { mBounds[3] = mBounds[1] + height; }

void zkLegend::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

// Bounds of (10, 20, 110, 60) give the centre (60, 40). A null target is ignored.
void zkLegend::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

// Points on an edge count as inside, so a legend whose bounds are a single point still contains
// that point.
bool zkLegend::contains(float x, float y)
{
    const float* b = getBounds();
    return b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3];
}

// The rectangle is read as left, top, right, bottom and has to lie inside completely; shared edges
// are allowed. Null is never contained.
bool zkLegend::contains(const float* rect)
{
    if (rect == nullptr)
        return false;
    const float* b = getBounds();
    return b[0] <= rect[0] && rect[2] <= b[2] && b[1] <= rect[1] && rect[3] <= b[3];
}

// Turns position and size into the edge form that the overload above expects: x = 10 with width 30
// becomes the edges 10 and 40.
bool zkLegend::contains(float x, float y, float width, float height)
{
    const float rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkLegend::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // An inactive frame means that nothing is written, for the parts and the base class as well.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short languageID:             ", mLanguageID);
    zkLogFile::write(L"bool  doPlaceInside:          ", mDoPlaceInside);
    zkLogFile::write(L"short location:               ", mLocation);
    zkLogFile::write(L"float xOffsetDC, yOffsetDC:   ", mXOffsetDC, mYOffsetDC);
    zkLogFile::write(L"long  numOfRows, numOfColumns: ", mNumOfRows, mNumOfColumns);
    zkLogFile::write(L"bool  arrangement flags:      ", mDoArrangeColumnByColumn,
                     mDoArrangeReversed, mUseEquidstantColumnWidths, mUseEquidstantRowHeights);
    zkLogFile::write(L"bool  doCenterIfIncomplete:   ", mDoCenterIfIncomplete);
    zkLogFile::write(L"short markerType, markerShape: ", mMarkerType, mMarkerShape);
    zkLogFile::write(L"float markerWidthDC, Height:  ", mMarkerWidthDC, mMarkerHeightDC);
    zkLogFile::write(L"short textLocation:           ", mTextLocation);
    zkLogFile::write(L"float marker, row, column gap: ", mMarkerGap, mRowGap, mColumnGap);
    zkLogFile::write(L"bool  relative gaps:          ", mUseRelativeMarkerGap, mUseRelativeRowGap,
                     mUseRelativeColumnGap);
    zkLogFile::write(L"float margins[4]:             ", mMargins[0], mMargins[1], mMargins[2],
                     mMargins[3]);
    zkLogFile::write(L"bool  useRelativeMargins:     ", mUseRelativeMargins);
    // The method is const and writes the cached rectangle as it stands; the doRecalcBounds line
    // after it tells whether the values are stale.
    zkLogFile::write(L"float bounds[4]:              ", mBounds[0], mBounds[1], mBounds[2],
                     mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds:         ", mDoRecalcBounds);
    for (float h : mRowHeightsDC)
        zkLogFile::write(L"float rowHeightDC:            ", h);
    for (float w : mColumnWidthsDC)
        zkLogFile::write(L"float columnWidthDC:          ", w);
    for (const std::wstring& text : mTexts)
        zkLogFile::write(L"text:                         ", zkGRAPH::zkString_v3(text));
    // The parts and the base class follow the legend's own fields, one level down and under this
    // frame's path. The reference text and the background may be absent and are then left out.
    if (mReferenceText)
        mReferenceText->dump(frame.getSubLevel(), frame.getPath());
    if (mBackground)
        mBackground->dump(frame.getSubLevel(), frame.getPath());
    for (const std::unique_ptr<zkLegendItem>& item : mItems)
        item->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
