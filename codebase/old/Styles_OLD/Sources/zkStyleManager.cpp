/*
 * Finds the style to draw a series or an item with, for each kind of style. Each kind has a table
 * with default styles, which repeat over the series, and script styles, which statements add.
 * Statements enter through assign(), which changes those tables; the look-ups then prefer script
 * styles to defaults. Where a colour scheme is set, look-ups may instead return styles made from
 * the scheme, cached per series and dropped at the next statement. setUp() belongs after the
 * statements and before the largest line widths are asked for. Styles report errors into the
 * manager's single record.
 */
#include "zkStyleManager.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "zkArrowStyle.h"
#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkBarStyle.h"
#include "zkBasicStroke.h"
#include "zkBorderStyle.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFillStyle.h"
#include "zkFunction.h"
#include "zkLabelStyle.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkLogFile.h"
#include "zkShadowStyle.h"
#include "zkStroke_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolStyle.h"

using zkGRAPH::zkColorScheme;

namespace {

// Deleted defaults stay deleted: nothing builds them at a later look.
template <class Table>
void dropDefaults(Table& table)
{
    table.pending = false;
    table.defaults.clear();
}

} // namespace

// The two checks differ in what they can pass on. After createError() an error means that no
// record could be allocated, so the exception gets null; after setDefaults() the record exists and
// goes with it.
zkStyleManager::zkStyleManager(const zkUserSettings* settings)
    : mClassName(kClassName), mUserSettings(settings), mMaxNumOfStyles(zkLimits::kUnlimited),
      mNumOfStyles(0)
{
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(nullptr);
    setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
}

// A copy without default styles would divide its lookups by an empty table; it gets its
// own defaults instead.
zkStyleManager::zkStyleManager(const zkStyleManager* source)
    : mClassName(kClassName), mUserSettings(source ? source->mUserSettings : nullptr),
      mMaxNumOfStyles(zkLimits::kUnlimited), mNumOfStyles(0)
{
    // Only the settings come from the source; its script styles and colour schemes are not taken
    // over. A null source gives null settings.
    createError();
    if (isError())
        throw zkConstructionFailure_OLD(nullptr);
    // An error met here is not thrown but stays in the record, where the caller finds it with
    // isError().
    setDefaults();
}

zkStyleManager::~zkStyleManager() = default;

void zkStyleManager::set(const zkStyleManager* source)
{
    // Default tables keep the settings they were made or marked with, pending ones included. The
    // new settings reach the styles made later from mUserSettings, such as scheme styles and the
    // stacked label style.
    if (source)
        mUserSettings = source->mUserSettings;
}

// ---- tables -----------------------------------------------------------------------------

// Series below 1 take the first default: the cycle is defined from series 1 on.
template <class T>
T* zkStyleManager::defaultOf(const Table<T>& table, long series) const
{
    if (table.pending)
        return pendingDefaultOf(table, series);
    auto const& defaults = table.defaults;
    long const n = long(defaults.size());
    // The list is empty once the defaults have been deleted. The test keeps the modulo below from
    // dividing by zero, and it is the reason why look-ups can return null and their callers test
    // for it.
    if (n == 0)
        return nullptr;
    // With 16 defaults, series 18 takes (18 - 1) % 16 = 1, the second one. Series 0 and -1 take
    // slot 0.
    return defaults[size_t(series >= 1 ? (series - 1) % n : 0)].get();
}

// A look-up of one series builds that series' default alone (a bar chart of three series
// asks for three of the sixteen fills); the slots keep the defaults' order.
template <class T>
T* zkStyleManager::pendingDefaultOf(const Table<T>& table, long series) const
{
    long const n = T::kNumOfDefaultStyles;
    size_t const slot = size_t(series >= 1 ? (series - 1) % n : 0);
    // The list gets its full length at once, with null in the slots not built yet, so that each
    // default sits at its final place whatever order the series are asked for in. Code that walks
    // the list of a pending table must skip the nulls.
    table.defaults.resize(size_t(n));
    if (!table.defaults[slot]) {
        try {
            // The default is made for the series of its slot, not for the one asked for: with 16
            // defaults a look-up of series 18 builds the default of series 2, which both then
            // share.
            table.defaults[slot] = std::make_unique<T>(table.pendingSettings, long(slot) + 1);
        } catch (const std::bad_alloc&) {
            // buildDefaults() ends the pending state, fills what it can and closes the gaps. The
            // call to defaultOf() then takes the path for finished tables, so the two methods
            // cannot call each other without end.
            buildDefaults(table, table.pendingSettings, table.pendingLocation);
            return defaultOf(table, series);
        }
    }
    return table.defaults[slot].get();
}

// Goes by the order in which the styles were added. Item styles count too, so a series whose only
// script style is for single items gets that one here.
template <class T>
T* zkStyleManager::firstScriptOf(const Table<T>& table, long series) const
{
    for (const auto& style : table.scripts)
        if (style->getSeriesIndex() == series)
            return style.get();
    return nullptr;
}

// The style that the yes-or-no questions about a series and the scheme look-ups start from. It is
// null when the series has no script style and the defaults are gone.
template <class T>
T* zkStyleManager::baseOf(const Table<T>& table, long series) const
{
    T* first = firstScriptOf(table, series);
    return first ? first : defaultOf(table, series);
}

// Item styles for all series (index 0) do not count for series 1, 2 and so on. Look-ups that ask
// this first reach an all-series item style only when the series has an item style of its own; the
// label look-up does not ask.
template <class T>
bool zkStyleManager::hasItemStyle(const Table<T>& table, long series) const
{
    return std::any_of(table.scripts.begin(), table.scripts.end(), [series](const auto& style) {
        return style->getSeriesIndex() == series && style->isItemStyle();
    });
}

// The first item style of the series holding the item wins; then the last series style,
// then the last all-series item style holding the item, then the default.
template <class T>
T* zkStyleManager::itemLookup(const Table<T>& table, long series, long item) const
{
    // Take script styles for series 2, for series 2 item 3, and for all series item 5. Item 3 of
    // series 2 finds the second; item 5 of series 2 finds the first, as a series style beats an
    // all-series one; item 5 of series 1 finds the third; item 4 of series 1 gets the default.
    T* seriesStyle = nullptr;
    T* allSeriesStyle = nullptr;
    for (const auto& style : table.scripts) {
        long const s = style->getSeriesIndex();
        if (s == series && style->doMatchItemIndex(item))
            return style.get();
        if (s == series && !style->isItemStyle())
            seriesStyle = style.get();
        else if (s == 0 && style->doMatchItemIndex(item))
            allSeriesStyle = style.get();
    }
    if (seriesStyle)
        return seriesStyle;
    return allSeriesStyle ? allSeriesStyle : defaultOf(table, series);
}

// Completes a table from within const look-ups. The pending mark is cleared first, so a failed
// build is not tried again at the next look-up. If the fifth default fails, the first four stay
// and any later ones built before move up behind them; the series then repeat over that shorter
// list.
template <class T>
void zkStyleManager::buildDefaults(const Table<T>& table, const zkUserSettings* settings,
                                   const wchar_t* location) const
{
    // Slots already built at a look-up of their series stay; the rest are made in order.
    table.pending = false;
    table.defaults.resize(size_t(T::kNumOfDefaultStyles));
    try {
        for (long n = 1; n <= T::kNumOfDefaultStyles; ++n)
            if (!table.defaults[size_t(n - 1)])
                table.defaults[size_t(n - 1)] = std::make_unique<T>(settings, n);
    } catch (const std::bad_alloc&) {
        // As before, the defaults made before the failure stay, without holes.
        std::erase_if(table.defaults, [](const auto& style) { return !style; });
        // Only a build at first use runs in a const look-up; the manager is never const itself.
        const_cast<zkStyleManager*>(this)->setError(zkError::kOutOfMemory, mClassName + location);
    }
}

// Builds the whole table now, so a failed allocation is already in the record when this returns.
template <class T>
void zkStyleManager::makeDefaults(Table<T>& table, const wchar_t* location)
{
    table.defaults.clear();
    buildDefaults(table, mUserSettings, location);
}

// Only notes how to build the table. The settings are those of this moment, and the location is
// kept as a pointer, so it must outlive the build; the callers pass string literals.
template <class T>
void zkStyleManager::makeDefaultsAtFirstUse(Table<T>& table, const wchar_t* location)
{
    table.defaults.clear();
    table.pending = true;
    table.pendingSettings = mUserSettings;
    table.pendingLocation = location;
}

// For callers that need the whole list, to change, count, measure or dump it. A pending table is
// completed first, so the list handed out has no empty slots. To read the default of one series,
// defaultOf() is enough and builds less.
template <class T>
std::vector<std::unique_ptr<T>>& zkStyleManager::defaultsOf(const Table<T>& table) const
{
    if (table.pending)
        buildDefaults(table, table.pendingSettings, table.pendingLocation);
    return table.defaults;
}

// The position counts from 0, and one outside the list is simply no error. A style's error is
// copied into the manager's record, so asking also changes the manager's own state.
template <class T>
bool zkStyleManager::isStyleError(std::vector<std::unique_ptr<T>>& list, long p)
{
    if (p < 0 || p >= long(list.size()) || !list[size_t(p)]->isError())
        return false;
    setError(list[size_t(p)]->getError());
    return true;
}

template <class T>
T* zkStyleManager::schemeStyle(std::map<long, std::unique_ptr<T>>& styles, const zkColorScheme& scheme,
                               long series, bool& made) const
{
    std::unique_ptr<T>& style = styles[series];
    // True only at the call that creates the cached style. The callers use it to copy the stroke,
    // shape or size of the series' own style once; later calls return the finished style
    // unchanged.
    made = !style;
    if (made) {
        style = std::make_unique<T>(mUserSettings, series);
        // Series count from 1 and scheme paints from 0, so series 3 gets paint 2. Series below 1
        // share paint 0 with series 1, though each has its own cache entry.
        style->setPaint(scheme.getPaintOLD(series >= 1 ? (unsigned long)(series - 1) : 0));
    }
    return style.get();
}

// Renews the default tables and lifts the limit on the number of styles; script styles and colour
// schemes stay as they are.
void zkStyleManager::setDefaults()
{
    mMaxNumOfStyles = zkLimits::kUnlimited;
    mNumOfStyles = 0;
    // The bar, border and shadow makers build their tables at once. The others only mark theirs as
    // pending, so an allocation failure of theirs shows up at a later look-up and not here.
    void (zkStyleManager::*const makers[])() = {
        &zkStyleManager::createDefaultBarStyle,   &zkStyleManager::createDefaultSymbolStyles,
        &zkStyleManager::createDefaultLineStyles, &zkStyleManager::createDefaultBorderStyle,
        &zkStyleManager::createDefaultFillStyles, &zkStyleManager::createDefaultArrowStyle,
        &zkStyleManager::createDefaultShadowStyle, &zkStyleManager::createDefaultLabelStyle};
    for (auto maker : makers) {
        (this->*maker)();
        if (isError())
            return;
    }
    // A new manager has no style for the stacked totals; the first label statement for series -1
    // creates it.
    deleteStackedLabelStyle();
}

void zkStyleManager::createDefaultArrowStyle()
{
    makeDefaultsAtFirstUse(mArrow, L"/createDefaultArrowStyle/1");
}
void zkStyleManager::deleteDefaultArrowStyles() { dropDefaults(mArrow); }
void zkStyleManager::deleteArrowStyles() { mArrow.scripts.clear(); }
bool zkStyleManager::isDefaultArrowStyleError(long p) { return isStyleError(defaultsOf(mArrow), p); }
bool zkStyleManager::isArrowStyleError(long p) { return isStyleError(mArrow.scripts, p); }
void zkStyleManager::setUpArrowStyles() {}

bool zkStyleManager::hasUserDefinedArrowPaint(long series) const
{
    const zkArrowStyle* base = baseOf(mArrow, series);
    return base && base->getHasUserDefinedPaint();
}

bool zkStyleManager::hasArrows(long series) const
{
    const zkArrowStyle* base = baseOf(mArrow, series);
    return base && base->isVisible();
}

bool zkStyleManager::hasItemArrowStyle(long series) const { return hasItemStyle(mArrow, series); }

// The scheme arrow takes the heads (when the series' arrow has any) and the stroke of
// the series' own arrow.
zkArrowStyle* zkStyleManager::getArrowStyle(long series) const
{
    zkArrowStyle* base = baseOf(mArrow, series);
    // A paint given by the user beats the scheme, and without a scheme there is nothing to add, so
    // in both cases the series' own arrow is the answer.
    if (!mArrowColorScheme.isAvailable() || hasUserDefinedArrowPaint(series))
        return base;
    bool made = false;
    zkArrowStyle* style = schemeStyle(mArrowSchemeStyles, mArrowColorScheme, series, made);
    // The cached arrow already has its heads and stroke. Changes to the series' own arrow show in
    // it only after dropSchemeStyles(), which assign() calls before each statement.
    if (!made)
        return style;
    const zkLine2D_OLD* line = base ? base->getArrow() : nullptr;
    // The line keeps its heads in the order they were added, so the first one is the head
    // of the first end that has one; the location tells which ends do.
    if (line && line->hasSymbols()) {
        auto const* head = dynamic_cast<const zkArrowSymbol*>(line->getNthSymbol(0));
        // If the first symbol is not an arrow head, the cast gives null and the scheme arrow keeps
        // the heads it was made with.
        if (head)
            style->setArrowHead(short(line->getArrowHeadLocation()), head->getHeadLength(),
                                head->getHeadWidth(), head->getHeadInset(),
                                head->getHeadIsHollow());
    }
    if (base)
        style->setStroke(base->getStroke());
    return style;
}

zkArrowStyle* zkStyleManager::getArrowStyle(long series, long item) const
{
    // When the series has item styles, the answer comes from the script styles and defaults alone;
    // the colour scheme is consulted only on the other path.
    return hasItemArrowStyle(series) ? itemLookup(mArrow, series, item) : getArrowStyle(series);
}

void zkStyleManager::createDefaultLabelStyle()
{
    makeDefaultsAtFirstUse(mLabel, L"/createDefaultLabelStyle/1");
}

// Counts real styles, so a pending table is built for it. After deleteDefaultFillStyles() the
// count is 0.
long zkStyleManager::getNumOfDefaultFillStyles() const { return long(defaultsOf(mFill).size()); }

// Series -1 stands for the stacked totals. The old style is dropped first, so after a failed
// allocation there is none.
void zkStyleManager::createStackedLabelStyle()
{
    deleteStackedLabelStyle();
    try {
        mStackedLabelStyle = std::make_unique<zkLabelStyle>(mUserSettings, -1);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createStackedLabelStyle/1");
    }
}

void zkStyleManager::deleteStackedLabelStyle() { mStackedLabelStyle.reset(); }
void zkStyleManager::deleteDefaultLabelStyles() { dropDefaults(mLabel); }
void zkStyleManager::deleteLabelStyles() { mLabel.scripts.clear(); }
bool zkStyleManager::isDefaultLabelStyleError(long p) { return isStyleError(defaultsOf(mLabel), p); }
bool zkStyleManager::isLabelStyleError(long p) { return isStyleError(mLabel.scripts, p); }

void zkStyleManager::setUpLabelStyles() {}

// Asks for script styles only; a default label style does not make this true.
bool zkStyleManager::hasLabelStyle(long series) const
{
    return firstScriptOf(mLabel, series) != nullptr;
}

bool zkStyleManager::hasItemLabelStyle(long series) const { return hasItemStyle(mLabel, series); }

zkLabelStyle* zkStyleManager::getLabelStyle(long series)
{
    // Null until a statement for the stacked totals has created the style. No default steps in for
    // it.
    if (series == -1)
        return getStackedLabelStyle();
    return baseOf(mLabel, series);
}

// All-series label item styles apply to every series, with or without item styles of its own.
zkLabelStyle* zkStyleManager::getLabelStyle(long series, long item) const
{
    return itemLookup(mLabel, series, item);
}

bool zkStyleManager::hasStackedLabelStyle() const { return mStackedLabelStyle != nullptr; }
zkLabelStyle* zkStyleManager::getStackedLabelStyle() { return mStackedLabelStyle.get(); }

void zkStyleManager::createDefaultBarStyle() { makeDefaults(mBar, L"/createDefaultBarStyle/1"); }
void zkStyleManager::createDefaultSymbolStyles()
{
    makeDefaultsAtFirstUse(mSymbol, L"/createDefaultSymbolStyles/1");
}
void zkStyleManager::createDefaultLineStyles()
{
    makeDefaultsAtFirstUse(mLine, L"/createDefaultLineStyles/1");
}
void zkStyleManager::createDefaultBorderStyle()
{
    makeDefaults(mBorder, L"/createDefaultBorderStyle/1");
}
void zkStyleManager::createDefaultFillStyles()
{
    makeDefaultsAtFirstUse(mFill, L"/createDefaultFillStyles/1");
}
void zkStyleManager::createDefaultShadowStyle()
{
    makeDefaults(mShadow, L"/createDefaultShadowStyle/1");
}

// These delete methods take away the fallback: a series without a script style then finds null,
// until the matching create method fills or marks the table again. Script styles are not touched.
void zkStyleManager::deleteDefaultBarStyles() { dropDefaults(mBar); }
void zkStyleManager::deleteDefaultSymbolStyles() { dropDefaults(mSymbol); }
void zkStyleManager::deleteDefaultLineStyles() { dropDefaults(mLine); }
void zkStyleManager::deleteDefaultBorderStyles() { dropDefaults(mBorder); }
void zkStyleManager::deleteDefaultFillStyles() { dropDefaults(mFill); }
void zkStyleManager::deleteDefaultShadowStyles() { dropDefaults(mShadow); }
void zkStyleManager::deleteBarStyles() { mBar.scripts.clear(); }
void zkStyleManager::deleteSymbolStyles() { mSymbol.scripts.clear(); }
void zkStyleManager::deleteLineStyles() { mLine.scripts.clear(); }
void zkStyleManager::deleteBorderStyles() { mBorder.scripts.clear(); }
void zkStyleManager::deleteFillStyles() { mFill.scripts.clear(); }
void zkStyleManager::deleteShadowStyles() { mShadow.scripts.clear(); }

// Asking about one default builds the whole table if it is still pending, since the position
// refers to the finished list.
bool zkStyleManager::isDefaultBarStyleError(long p) { return isStyleError(defaultsOf(mBar), p); }
bool zkStyleManager::isBarStyleError(long p) { return isStyleError(mBar.scripts, p); }
bool zkStyleManager::isDefaultSymbolStyleError(long p) { return isStyleError(defaultsOf(mSymbol), p); }
bool zkStyleManager::isSymbolStyleError(long p) { return isStyleError(mSymbol.scripts, p); }
bool zkStyleManager::isDefaultLineStyleError(long p) { return isStyleError(defaultsOf(mLine), p); }
bool zkStyleManager::isLineStyleError(long p) { return isStyleError(mLine.scripts, p); }
bool zkStyleManager::isDefaultBorderStyleError(long p) { return isStyleError(defaultsOf(mBorder), p); }
bool zkStyleManager::isBorderStyleError(long p) { return isStyleError(mBorder.scripts, p); }
bool zkStyleManager::isDefaultFillStyleError(long p) { return isStyleError(defaultsOf(mFill), p); }
bool zkStyleManager::isFillStyleError(long p) { return isStyleError(mFill.scripts, p); }
bool zkStyleManager::isDefaultShadowStyleError(long p) { return isStyleError(defaultsOf(mShadow), p); }
bool zkStyleManager::isShadowStyleError(long p) { return isStyleError(mShadow.scripts, p); }

// ---- set-up ------------------------------------------------------------------------------

void zkStyleManager::setUp()
{
    // Of these steps, those for lines and borders change something: they set hidden lines to width
    // 0. A statement that hides a line after this point would leave its width in
    // getMaxLineWidth().
    setUpBarStyles();
    setUpSymbolStyles();
    setUpLineStyles();
    setUpBorderStyles();
    setUpFillStyles();
    setUpArrowStyles();
    setUpShadowStyles();
    setUpLabelStyles();
}

namespace {

// A line that is not drawn must not widen the plot area. The defaults may have slots not
// built yet (a default is built at first use), which are skipped.
template <class List>
void zeroWidthOfHiddenLines(List& scripts, List& defaults)
{
    for (auto* list : {&scripts, &defaults})
        for (auto& style : *list)
            if (style && style->getShape() &&
                style->getShape()->getType() == zkLineShape_OLD::kNone && style->getStroke())
                style->getStroke()->setLineWidth(0.0f);
}

// Starts from 0, so empty lists give 0 and a negative value is never returned. Empty slots of a
// pending table are passed over.
template <class List, class Value>
float largest(const List& scripts, const List& defaults, Value value)
{
    float result = 0.0f;
    for (const auto* list : {&scripts, &defaults})
        for (const auto& style : *list)
            if (style)
                result = std::max(result, value(*style));
    return result;
}

} // namespace

void zkStyleManager::setUpBarStyles() {}
void zkStyleManager::setUpSymbolStyles() {}
// Line defaults not built yet are drawn lines (a poly shape): none has a width to take away.
void zkStyleManager::setUpLineStyles() { zeroWidthOfHiddenLines(mLine.scripts, mLine.defaults); }
void zkStyleManager::setUpBorderStyles()
{
    zeroWidthOfHiddenLines(mBorder.scripts, defaultsOf(mBorder));
}
void zkStyleManager::setUpFillStyles() {}
void zkStyleManager::setUpShadowStyles() {}

// ---- lookups -----------------------------------------------------------------------------

bool zkStyleManager::hasItemBarStyle(long series) const { return hasItemStyle(mBar, series); }
zkBarStyle* zkStyleManager::getBarStyle(long series) const { return baseOf(mBar, series); }

// An item style is looked for only when the series has one; otherwise the whole series shares one
// style.
zkBarStyle* zkStyleManager::getBarStyle(long series, long item) const
{
    return hasItemBarStyle(series) ? itemLookup(mBar, series, item) : getBarStyle(series);
}

bool zkStyleManager::hasUserDefinedSymbolPaint(long series) const
{
    const zkSymbolStyle* base = baseOf(mSymbol, series);
    return base && base->getHasUserDefinedPaint();
}

bool zkStyleManager::hasSymbols(long series) const
{
    const zkSymbolStyle* base = baseOf(mSymbol, series);
    return base && base->hasSymbol();
}

zkSymbolStyle* zkStyleManager::getSymbolStyle(long series) const
{
    // The scheme applies when the user gave no symbol paint for this series. The type, size and
    // stroke still come from the series' own style, so the scheme changes nothing but the paint.
    if (mSymbolColorScheme.isAvailable() && !hasUserDefinedSymbolPaint(series)) {
        bool made = false;
        zkSymbolStyle* style = schemeStyle(mSymbolSchemeStyles, mSymbolColorScheme, series, made);
        // The base is null unless the scheme style was made just now, so a cached style skips the
        // copying.
        if (const zkSymbolStyle* base = made ? baseOf(mSymbol, series) : nullptr) {
            style->setType(base->getType());
            style->setSize(base->getSize());
            style->setStroke(base->getStroke());
        }
        return style;
    }
    return baseOf(mSymbol, series);
}

float zkStyleManager::getMaxSymbolSize() const
{
    // Counts all defaults, also those of series that the chart does not have, and completes a
    // pending table to do so.
    return largest(mSymbol.scripts, defaultsOf(mSymbol),
                   [](const zkSymbolStyle& s) { return s.getMaxSize(); });
}

namespace {

// Line and border scheme styles keep the series' own stroke and line shape, taken when the
// scheme style is made.
template <class T>
T* shapeLike(T* style, bool made, const T* base)
{
    // Without a base style, the scheme style keeps the stroke and shape that its constructor gave
    // it.
    if (made && base) {
        style->setStroke(base->getStroke());
        style->setShape(base->getShape());
    }
    return style;
}

} // namespace

bool zkStyleManager::hasUserDefinedLinePaint(long series) const
{
    const zkLineStyle* base = baseOf(mLine, series);
    return base && base->getHasUserDefinedPaint();
}

bool zkStyleManager::hasLines(long series) const
{
    const zkLineStyle* base = baseOf(mLine, series);
    return base && base->isVisible();
}

bool zkStyleManager::hasItemLineStyle(long series) const { return hasItemStyle(mLine, series); }

zkLineStyle* zkStyleManager::getLineStyle(long series) const
{
    // A series whose line colour came from the user is left out of the scheme and keeps its own
    // style.
    if (mLineColorScheme.isAvailable() && !hasUserDefinedLinePaint(series))
    {
        bool made = false;
        zkLineStyle* style = schemeStyle(mLineSchemeStyles, mLineColorScheme, series, made);
        return shapeLike(style, made, baseOf(mLine, series));
    }
    return baseOf(mLine, series);
}

zkLineStyle* zkStyleManager::getLineStyle(long series, long item) const
{
    return hasItemLineStyle(series) ? itemLookup(mLine, series, item) : getLineStyle(series);
}

// A line default not built yet would have the default width: the defaults are not built
// only to be measured (a bar chart draws none of them).
float zkStyleManager::getMaxLineWidth() const
{
    float widest = largest(mLine.scripts, mLine.defaults,
                           [](const zkLineStyle& s) { return s.getLineWidth(); });
    const auto& built = mLine.defaults;
    // A pending table lacks a default if it is shorter than 16 or has an empty slot. After
    // look-ups of series 1 to 3 it has 16 slots with 13 empty, so the default width counts. If
    // look-ups have filled all 16, the measured widths are enough.
    if (mLine.pending && (long(built.size()) < zkLineStyle::kNumOfDefaultStyles ||
                          std::any_of(built.begin(), built.end(), [](const auto& d) { return !d; })))
        widest = std::max(widest, zkBasicStroke(zkLineStyle::kDefaultLineWidth).getLineWidth());
    return widest;
}

bool zkStyleManager::hasUserDefinedBorderPaint(long series) const
{
    const zkBorderStyle* base = baseOf(mBorder, series);
    return base && base->getHasUserDefinedPaint();
}

bool zkStyleManager::hasBorders(long series) const
{
    const zkBorderStyle* base = baseOf(mBorder, series);
    return base && base->isVisible();
}

bool zkStyleManager::hasItemBorderStyle(long series) const { return hasItemStyle(mBorder, series); }

zkBorderStyle* zkStyleManager::getBorderStyle(long series) const
{
    // Works like the line look-up, with one cached border per series that joins the scheme's paint
    // to the series' own stroke and shape.
    if (mBorderColorScheme.isAvailable() && !hasUserDefinedBorderPaint(series))
    {
        bool made = false;
        zkBorderStyle* style = schemeStyle(mBorderSchemeStyles, mBorderColorScheme, series, made);
        return shapeLike(style, made, baseOf(mBorder, series));
    }
    return baseOf(mBorder, series);
}

zkBorderStyle* zkStyleManager::getBorderStyle(long series, long item) const
{
    return hasItemBorderStyle(series) ? itemLookup(mBorder, series, item)
                                      : getBorderStyle(series);
}

float zkStyleManager::getMaxBorderWidth() const
{
    // Hidden borders count as 0 here only after setUp() has taken their width away.
    return largest(mBorder.scripts, defaultsOf(mBorder),
                   [](const zkBorderStyle& s) { return s.getLineWidth(); });
}

// Judges the series' own fill or the default. The fill colour scheme is not looked at, although
// getFillStyle() may return a scheme style for the same series.
bool zkStyleManager::hasFills(long series) const
{
    const zkFillStyle* base = baseOf(mFill, series);
    return base && !base->isTransparent();
}

bool zkStyleManager::hasItemFillStyle(long series) const { return hasItemStyle(mFill, series); }

// A fill statement beats the fill colour scheme; the scheme beats the defaults.
zkFillStyle* zkStyleManager::getFillStyle(long series) const
{
    // Unlike lines, borders, symbols and arrows, a fill does not need a colour from the user to
    // beat the scheme: a script style for the series is enough, even if its statement gave only a
    // pattern.
    if (zkFillStyle* first = firstScriptOf(mFill, series))
        return first;
    if (mFillColorScheme.isAvailable())
    {
        bool made = false;
        // A scheme fill takes nothing from the series' own style, so the made flag is not used
        // afterwards.
        return schemeStyle(mFillSchemeStyles, mFillColorScheme, series, made);
    }
    return defaultOf(mFill, series);
}

zkFillStyle* zkStyleManager::getFillStyle(long series, long item) const
{
    return hasItemFillStyle(series) ? itemLookup(mFill, series, item) : getFillStyle(series);
}

bool zkStyleManager::hasShadows(long series) const
{
    const zkShadowStyle* base = baseOf(mShadow, series);
    return base && base->hasShadow();
}

bool zkStyleManager::hasItemShadowStyle(long series) const { return hasItemStyle(mShadow, series); }
zkShadowStyle* zkStyleManager::getShadowStyle(long series) const { return baseOf(mShadow, series); }

zkShadowStyle* zkStyleManager::getShadowStyle(long series, long item) const
{
    return hasItemShadowStyle(series) ? itemLookup(mShadow, series, item)
                                      : getShadowStyle(series);
}

// Writes four values, so the caller must provide room for four floats: smallest x, smallest y,
// largest x, largest y. As all start from 0, the first two are never above 0 and the last two
// never below. Offsets (3, -2) and (-1, 4) give -1, -2, 3, 4.
void zkStyleManager::getMaxShadowOffsets(float* out) const
{
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    // The list from defaultsOf() has no empty slots, so the loop can use each style without a null
    // test.
    const auto& defaults = defaultsOf(mShadow);
    for (const auto* list : {&mShadow.scripts, &defaults})
        for (const auto& style : *list) {
            out[0] = std::min(out[0], style->getXOffset());
            out[1] = std::min(out[1], style->getYOffset());
            out[2] = std::max(out[2], style->getXOffset());
            out[3] = std::max(out[3], style->getYOffset());
        }
}

// ---- statements --------------------------------------------------------------------------

void zkStyleManager::assign(zkAssign* statement)
{
    // Scheme styles take parts of the series' own styles, which a statement may change.
    dropSchemeStyles();
    // One entry for all style statements, chosen by function index. The index argument is not read
    // here but in the method that the statement goes to.
    switch (statement->getFnIndex()) {
    case zkFunction::kSymbolColorScheme:
    case zkFunction::kLineColorScheme:
    case zkFunction::kBorderColorScheme:
    case zkFunction::kFillColorScheme:
    case zkFunction::kArrowColorScheme:
        return assignColorScheme(statement);
    case zkFunction::kBarStyle:
        return assignBarStyle(statement);
    case zkFunction::kSymbolStyle:
        return assignSymbolStyle(statement);
    case zkFunction::kLineStyle:
        return assignLineStyle(statement);
    case zkFunction::kBorderStyle:
        return assignBorderStyle(statement);
    // Picture statements go into the fill table: a picture is one of the ways to fill a series.
    case zkFunction::kFillStyle:
    case zkFunction::kPictureStyle:
        return assignFillStyle(statement);
    case zkFunction::kArrowStyle:
        return assignArrowStyle(statement);
    case zkFunction::kShadowStyle:
        return assignShadowStyle(statement);
    // Takes the label functions, background options included, and any index without a case above.
    default:
        return assignLabelStyle(statement);
    }
}

// The first number is the series, the others are items: {2, 5, 7} returns 2 and appends 5 and 7.
// An empty argument returns 0, which stands for all series. Numbers are appended, so the caller
// passes an empty list. The argument offset is not moved.
long zkStyleManager::getIndices(std::vector<long>& items, zkAssign* statement)
{
    long const offset = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(offset);
    if (n == 0)
        return 0;
    try {
        for (long k = 1; k < n; ++k)
            items.push_back(statement->getNthLong(offset, k));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/getIndices/1");
        return 0;
    }
    return statement->getNthLong(offset, 0);
}

// Lets the style read the statement from the current argument offset, then copies an error into
// the manager's record. The offset must be right before the call.
template <class T>
void zkStyleManager::applyTo(T& style, zkAssign* statement)
{
    style.assign(statement);
    if (style.isError())
        setError(style.getError());
}

template <class T>
void zkStyleManager::addStyle(Table<T>& table, long series, const std::vector<long>& items,
                              zkAssign* statement, const wchar_t* location)
{
    // Checked before anything is made, so a refused style leaves the table as it was; the error is
    // already recorded.
    if (tooManyStyles())
        return;
    T* style = nullptr;
    try {
        // A new style starts as a copy of the default its series would have used, so what the
        // statement leaves out can keep the default's value.
        table.scripts.push_back(std::make_unique<T>(defaultOf(table, series)));
        style = table.scripts.back().get();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        return;
    }
    // The copy can carry the numbers of the default it came from. With 16 defaults, series 18 is
    // copied from the default of series 2 and would be found under 2 if the index were not set
    // here.
    style->setSeriesIndex(series);
    style->setItemIndices(items);
    // A line or border counts as coloured only when this statement gives the colour.
    if constexpr (std::is_base_of_v<zkLineStyle, T>)
        style->setHasUserDefinedPaint(false);
    applyTo(*style, statement);
}

// Handles four cases. A series with items gets a new style each time. A series alone has its
// series style changed, or added if there is none. No series and no items changes all defaults and
// drops the script styles. Items without a series share a single style with index 0, whose item
// list is replaced.
template <class T>
void zkStyleManager::assignKind(Table<T>& table, zkAssign* statement, const wchar_t* addLocation)
{
    std::vector<long> items;
    long const series = getIndices(items, statement);
    // Steps over the index argument, so that the style's own arguments come next when addStyle()
    // applies the statement.
    statement->moveArgumentOffset(1);
    auto& scripts = table.scripts;
    if (series != 0 && !items.empty()) {
        // Item styles of one series never share an item: the newest statement takes it.
        for (auto it = scripts.begin(); it != scripts.end();) {
            T& style = **it;
            if (style.getSeriesIndex() == series && style.isItemStyle()) {
                // If series 2 has a style for items 3 and 4 and a statement names items 4 and 5,
                // the old style keeps item 3 and the new one gets 4 and 5.
                for (long item : items)
                    style.removeItemIndex(item);
                // A style with no items left must go, because an empty item list would turn it
                // into a style for the whole series.
                if (!style.isItemStyle()) {
                    // erase() returns the next element, so the loop goes on without a step;
                    // another one would skip a style.
                    it = scripts.erase(it);
                    continue;
                }
            }
            ++it;
        }
        addStyle(table, series, items, statement, addLocation);
    } else if (series != 0) {
        // Item styles of the series are passed over, so a statement for the whole series leaves
        // them as they are.
        auto it = std::find_if(scripts.begin(), scripts.end(), [series](const auto& style) {
            return style->getSeriesIndex() == series && !style->isItemStyle();
        });
        if (it == scripts.end())
            return addStyle(table, series, items, statement, addLocation);
        statement->setArgumentOffset(1);
        applyTo(**it, statement);
    } else if (items.empty()) {
        // A statement for all series replaces what was said for single series or items before;
        // otherwise the older script styles would still win over the changed defaults.
        scripts.clear();
        // The whole table is built first. A default made later would not have this statement
        // applied to it.
        for (auto& style : defaultsOf(table)) {
            // Set anew for each style, so that every one reads from the argument after the
            // indices, wherever the style before left the offset.
            statement->setArgumentOffset(1);
            applyTo(*style, statement);
            // The first failure ends the loop. Its error is already in the manager's record, and
            // the defaults before it keep their change.
            if (style->isError())
                return;
        }
    } else {
        // This branch adds a style with index 0 only when none exists and changes the present one
        // otherwise, so a second statement for other items moves the style to them.
        auto it = std::find_if(scripts.begin(), scripts.end(),
                               [](const auto& style) { return style->getSeriesIndex() == 0; });
        if (it == scripts.end())
            return addStyle(table, 0, items, statement, addLocation);
        statement->setArgumentOffset(1);
        (*it)->setItemIndices(items);
        applyTo(**it, statement);
    }
}

void zkStyleManager::assignBarStyle(zkAssign* s) { assignKind(mBar, s, L"/addBarStyle/1"); }
void zkStyleManager::assignSymbolStyle(zkAssign* s) { assignKind(mSymbol, s, L"/addSymbolStyle/1"); }
void zkStyleManager::assignLineStyle(zkAssign* s) { assignKind(mLine, s, L"/addLineStyle/1"); }
void zkStyleManager::assignBorderStyle(zkAssign* s) { assignKind(mBorder, s, L"/addBorderStyle/1"); }
void zkStyleManager::assignFillStyle(zkAssign* s) { assignKind(mFill, s, L"/addFillStyle/1"); }
void zkStyleManager::assignArrowStyle(zkAssign* s) { assignKind(mArrow, s, L"/addArrowStyle/1"); }
void zkStyleManager::assignShadowStyle(zkAssign* s) { assignKind(mShadow, s, L"/addShadowStyle/1"); }

// Unlike the other kinds, label script styles survive a statement for all series: they receive the
// change along with the defaults.
void zkStyleManager::applyToAllLabelStyles(zkAssign* statement)
{
    for (auto* list : {&defaultsOf(mLabel), &mLabel.scripts})
        for (auto& style : *list) {
            statement->setArgumentOffset(1);
            applyTo(*style, statement);
            if (style->isError())
                return;
        }
}

// Background options carry no series indices: they set the background of every label.
void zkStyleManager::assignLabelStyle(zkAssign* statement)
{
    if (statement->getFnIndex() == zkFunction::kLabelBackgroundOptions) {
        for (auto* list : {&defaultsOf(mLabel), &mLabel.scripts})
            for (auto& style : *list) {
                // These statements have no index argument, so each style reads from argument 0 and
                // not from 1.
                statement->setArgumentOffset(0);
                style->assignBackgroundOptions(statement);
                if (style->isError()) {
                    setError(style->getError());
                    return;
                }
            }
        // The stacked label is kept outside the table and needs its own step. It is not created
        // for this, so one created later does not have this background.
        if (mStackedLabelStyle) {
            statement->setArgumentOffset(0);
            mStackedLabelStyle->assignBackgroundOptions(statement);
            if (mStackedLabelStyle->isError())
                setError(mStackedLabelStyle->getError());
        }
        return;
    }
    std::vector<long> items;
    long const series = getIndices(items, statement);
    if (series == -1) {
        statement->setArgumentOffset(1);
        // The style for the stacked totals is made at its first statement and changed in place by
        // later ones. Item numbers in the statement play no part.
        if (!mStackedLabelStyle) {
            createStackedLabelStyle();
            if (isError())
                return;
        }
        applyTo(*mStackedLabelStyle, statement);
        return;
    }
    // Must not go to assignKind(), which would clear the script styles in this case.
    if (series == 0 && items.empty()) {
        applyToAllLabelStyles(statement);
        return;
    }
    // assignKind() reads the indices itself and moves past them, so the offset has to point to the
    // index argument again.
    statement->setArgumentOffset(0);
    assignKind(mLabel, statement, L"/addLabelStyle/1");
}

// The caller has to move the statement past its index argument, as addStyle() applies it from the
// current offset. Nothing is merged here: a second style for the same series goes behind the
// first, and look-ups that take the first one do not see it.
void zkStyleManager::addLabelStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mLabel, series, items, s, L"/addLabelStyle/1");
}

void zkStyleManager::addBarStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mBar, series, items, s, L"/addBarStyle/1");
}
void zkStyleManager::addSymbolStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mSymbol, series, items, s, L"/addSymbolStyle/1");
}
void zkStyleManager::addLineStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mLine, series, items, s, L"/addLineStyle/1");
}
void zkStyleManager::addBorderStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mBorder, series, items, s, L"/addBorderStyle/1");
}
void zkStyleManager::addFillStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mFill, series, items, s, L"/addFillStyle/1");
}
void zkStyleManager::addArrowStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mArrow, series, items, s, L"/addArrowStyle/1");
}
void zkStyleManager::addShadowStyle(long series, const std::vector<long>& items, zkAssign* s)
{
    addStyle(mShadow, series, items, s, L"/addShadowStyle/1");
}

bool zkStyleManager::tooManyStyles()
{
    // Room is left while the count is below the limit: with a limit of 10, a count of 9 passes and
    // 10 is refused.
    if (mMaxNumOfStyles == zkLimits::kUnlimited || mMaxNumOfStyles > mNumOfStyles)
        return false;
    setError(zkError::kTooManyStyles, mClassName + L"/tooManyStyles/1");
    return true;
}

// The statement numbers its variants 1 (solid) and 2 (shaded); the scheme from 0.
void zkStyleManager::assignColorScheme(zkAssign* statement)
{
    unsigned long const scheme = (unsigned long)std::max<short>(
        0, statement->getShort(0, short(zkColorScheme::kScheme1)));
    // The lower bound is applied before the cast, because a negative number would become a huge
    // unsigned value. Argument 2 gives variant 1; arguments 1 and 0 both give variant 0.
    unsigned long const variant =
        statement->isEmpty(1) ? zkColorScheme::kVariantSolid
                              : (unsigned long)std::max(0, statement->getShort(1) - 1);
    switch (statement->getFnIndex()) {
    case zkFunction::kSymbolColorScheme:
        return setSymbolColorScheme(scheme, variant);
    case zkFunction::kLineColorScheme:
        return setLineColorScheme(scheme, variant);
    case zkFunction::kBorderColorScheme:
        return setBorderColorScheme(scheme, variant);
    case zkFunction::kFillColorScheme:
        return setFillColorScheme(scheme, variant);
    case zkFunction::kArrowColorScheme:
        return setArrowColorScheme(scheme, variant);
    default:
        return;
    }
}

// Destroys the cached styles but keeps the schemes, so the next look-up makes new ones. Pointers
// to scheme styles from earlier look-ups are invalid afterwards and must be fetched again. All
// five caches go, even when only one scheme has changed.
void zkStyleManager::dropSchemeStyles()
{
    mSymbolSchemeStyles.clear();
    mLineSchemeStyles.clear();
    mBorderSchemeStyles.clear();
    mFillSchemeStyles.clear();
    mArrowSchemeStyles.clear();
}

// A scheme set anew drops the styles made from the one before.
void zkStyleManager::setSymbolColorScheme(unsigned long s, unsigned long v)
{
    mSymbolColorScheme.set(s, v);
    dropSchemeStyles();
}
void zkStyleManager::setLineColorScheme(unsigned long s, unsigned long v)
{
    mLineColorScheme.set(s, v);
    dropSchemeStyles();
}
void zkStyleManager::setBorderColorScheme(unsigned long s, unsigned long v)
{
    mBorderColorScheme.set(s, v);
    dropSchemeStyles();
}
void zkStyleManager::setFillColorScheme(unsigned long s, unsigned long v)
{
    mFillColorScheme.set(s, v);
    dropSchemeStyles();
}
void zkStyleManager::setArrowColorScheme(unsigned long s, unsigned long v)
{
    mArrowColorScheme.set(s, v);
    dropSchemeStyles();
}

// ---- errors and dump ---------------------------------------------------------------------

zkError* zkStyleManager::getError() const { return mError.get(); }
// A missing record counts as an error. This lets the constructors notice that createError() could
// not allocate one.
bool zkStyleManager::isError() const { return !mError || mError->isError(); }

// Without a record the setError() methods do nothing, and isError() is true in any case.
void zkStyleManager::setError(const zkError* error)
{
    if (mError)
        mError->set(error);
}
void zkStyleManager::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkStyleManager::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}
void zkStyleManager::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mError)
        mError->set(code, location, detail);
}
void zkStyleManager::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkStyleManager::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkStyleManager::setError(short code, short subCode, const std::wstring& location,
                              const std::wstring& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}
void zkStyleManager::resetError()
{
    if (mError)
        mError->reset();
}

// A failed allocation is not passed on: the record stays null, which isError() reports.
void zkStyleManager::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

// Leaves the manager in error with nothing to read until createError() is called.
void zkStyleManager::deleteError() { mError.reset(); }

namespace {

// Uses each entry without a null test, so it must get a script list or a list from defaultsOf(),
// never the raw defaults of a pending table.
template <class List>
void dumpList(const wchar_t* label, const List& list, short level, const std::wstring& path)
{
    zkLogFile::write(zkGRAPH::zkString_v3(label), long(list.size()));
    for (const auto& style : list)
        style->dump(short(level - 1), path);
}

} // namespace

void zkStyleManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkStyleManager");
    if (!frame.isActive())
        return;
    std::wstring const& path = frame.getPath();
    zkLogFile::write(zkGRAPH::zkString_v3(L"long maxNumOfStyles: "), mMaxNumOfStyles);
    zkLogFile::write(zkGRAPH::zkString_v3(L"long numOfStyles:    "), mNumOfStyles);
    // Dumping builds the tables still pending, here and in the lines below, so it can allocate and
    // can record an error even though the method is const. An inactive frame returns before this.
    dumpList(L"numOfDefaultSymbolStyles: ", defaultsOf(mSymbol), level, path);
    dumpList(L"numOfDefaultLineStyles: ", defaultsOf(mLine), level, path);
    dumpList(L"numOfDefaultBorderStyles: ", defaultsOf(mBorder), level, path);
    dumpList(L"numOfDefaultFillStyles: ", defaultsOf(mFill), level, path);
    dumpList(L"numOfDefaultArrowStyles: ", defaultsOf(mArrow), level, path);
    dumpList(L"numOfDefaultShadowStyles: ", defaultsOf(mShadow), level, path);
    dumpList(L"numOfDefaultLabelStyles: ", defaultsOf(mLabel), level, path);
    dumpList(L"numOfSymbolStyles: ", mSymbol.scripts, level, path);
    dumpList(L"numOfLineStyles: ", mLine.scripts, level, path);
    dumpList(L"numOfBorderStyles: ", mBorder.scripts, level, path);
    dumpList(L"numOfFillStyles: ", mFill.scripts, level, path);
    dumpList(L"numOfArrowStyles: ", mArrow.scripts, level, path);
    dumpList(L"numOfShadowStyles: ", mShadow.scripts, level, path);
    dumpList(L"numOfLabelStyles: ", mLabel.scripts, level, path);
    if (mStackedLabelStyle)
        mStackedLabelStyle->dump(short(level - 1), path);
    if (mError)
        mError->dump(short(level - 1), path);
}
