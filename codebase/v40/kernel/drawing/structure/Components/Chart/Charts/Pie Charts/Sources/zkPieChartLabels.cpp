/*
 * Holds the labels of a pie chart, centre, inner and outer, together with the settings of their
 * auxiliary lines. The assign methods store numbers and texts or shape the centre label and the
 * reference parts, which serve as templates. At set-up, setUpLabelFlags must run first, because
 * the inner and outer set-ups ask doShowLabel which slices get a text; they then build one label
 * per slice, so label, flag and slice share an index. addToLayer finally hands the visible labels
 * to a layer. Errors of the parts are passed on through takeErrorOf, and most steps stop once one
 * is found.
 */
#include "zkPieChartLabels.h"

#include <algorithm>
#include <limits>
#include <new>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAuxiliaryLine2D.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkLabelArray.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkPieChartExplodeManager.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

const short zkPieChartLabels::kDefaultAuxLineAlignment = zkAlignment::kCenter;
const short zkPieChartLabels::kDefaultAuxLinePattern = zkBasicPaint::kNoPattern;

namespace {

// The keyword text that stands for the value in the default number format.
constexpr wchar_t kDefaultFormatKeyword[] = L"DEFAULT_FORMAT";
constexpr wchar_t kDefaultNumberFormat[] = L"|u|";

// Only a text that equals the keyword as a whole is replaced; a keyword inside a longer text stays
// as it is.
std::wstring formatOf(const std::wstring& text)
{
    return text == kDefaultFormatKeyword ? std::wstring(kDefaultNumberFormat) : text;
}

const zkFormatSettings* formatSettingsOf(const zkUserSettings* settings)
{
    // Settings are optional: without them the formatter is built with a null pointer.
    return settings ? settings->getFormatSettings() : nullptr;
}

std::wstring inputTextOf(const zkLabel_OLD* label)
{
    // A missing label or a label without a text object yields an empty string, so callers need no
    // null checks.
    return label && label->getText() ? label->getText()->getInputString() : std::wstring();
}

} // namespace

zkPieChartLabels::zkPieChartLabels(const zkUserSettings* settings)
    : mUserSettings(settings), mBounds{0, 0, 0, 0}
{
    // The qualified name selects this class's own setDefaults, since no derived part exists yet
    // during construction.
    if (!isError())
        zkPieChartLabels::setDefaults();
}

zkPieChartLabels::~zkPieChartLabels() = default;

// Returns the object to its state after construction, dropping all parts and texts. An error
// already recorded is not cleared here, and the user settings stay.
void zkPieChartLabels::setDefaults()
{
    mLabelFlags.clear();
    mIndexFlags.clear();
    // The reference labels go as well; the ensure methods build them again when a statement needs
    // them.
    deleteCenterLabel();
    deleteInnerLabels();
    deleteOuterLabels();
    deleteOuterReferenceLabel();
    deleteInnerReferenceLabel();
    deleteAuxReferenceLine();
    mCenterLabelText.clear();
    mInnerLabelTexts.clear();
    mOuterLabelTexts.clear();
    mAuxLineLabelIndices.clear();
    mAuxLineLabelLocations.clear();
    mAuxLineLabelHeights.clear();
    mAuxLineHStartPositions.clear();
    mAuxLineVStartPositions.clear();
    mAuxLineHEndPositions.clear();
    mAuxLineVEndPositions.clear();
    mSliceSides.clear();
    mUseRelativeLimits = kDefaultUseRelativeLimits;
    mUseRelativeOuterLabelOffset = kDefaultUseRelativeOuterLabelOffset;
    mUseRelativeInnerLabelOffset = kDefaultUseRelativeInnerLabelOffset;
    mOuterLabelOffset = kDefaultOuterLabelOffset;
    mInnerLabelOffset = kDefaultInnerLabelOffset;
    mCenterLabelHOffset = 0.0f;
    mCenterLabelVOffset = 0.0f;
    mAuxLineHLength = kDefaultAuxLineHLength;
    mAuxLineExtLength = kDefaultAuxLineExtLength;
    mAuxLineLabelGap = kDefaultAuxLineLabelGap;
    mAuxLineLabelOffset = kDefaultAuxLineLabelOffset;
    mAuxLineAlignment = kDefaultAuxLineAlignment;
    mUseRelativeAuxLineHLength = kDefaultUseRelativeAuxLineHLength;
    mUseRelativeAuxLineExtLength = kDefaultUseRelativeAuxLineExtLength;
    mUseRelativeAuxLineLabelGap = kDefaultUseRelativeAuxLineLabelGap;
    mUseRelativeAuxLineLabelOffset = kDefaultUseRelativeAuxLineLabelOffset;
    // The box starts inside out, lower corner at the maximum and upper corner at its negative, so
    // that it covers nothing. Taking the minimum and maximum with a first point (3, 5) then gives
    // exactly that point, which a start at 0 would not.
    float const m = zkLimits::kMaxFloatValue;
    float const empty[4] = {m, m, -m, -m};
    std::copy(empty, empty + 4, mBounds);
}

// ---- parts ----

namespace {

// Makes a part in place of the old one; a failed allocation records 5000 at the location.
template <class Part, class... Args>
bool makePart(zkPieChartLabels& owner, std::unique_ptr<Part>& part, const wchar_t* location,
              Args&&... args)
{
    // The old part is released before the new one is made, so after a failure the pointer is null
    // and not a leftover of earlier data.
    part.reset();
    try {
        part = std::make_unique<Part>(std::forward<Args>(args)...);
        // True means only that the object was made. It may still carry an error from its own
        // constructor, which is why the callers ask the matching error method afterwards.
        return true;
    } catch (const std::bad_alloc&) {
        owner.setError(zkError::kOutOfMemory, std::wstring(zkPieChartLabels::kClassName) + location);
        return false;
    }
}

} // namespace

void zkPieChartLabels::createOuterLabels()
{
    // The result of the error check is dropped; setUpOuterLabels tests isError() after the call
    // instead.
    if (makePart(*this, mOuterLabels, L"/createOuterLabels/1", mUserSettings))
        isOuterLabelsError();
}

void zkPieChartLabels::createInnerLabels()
{
    if (makePart(*this, mInnerLabels, L"/createInnerLabels/1", mUserSettings))
        isInnerLabelsError();
}

void zkPieChartLabels::createCenterLabel()
{
    if (!makePart(*this, mCenterLabel, L"/createCenterLabel/1", mUserSettings))
        return;
    // The stored text belonged to the label just replaced. It is cleared only on success, as the
    // failed path has already returned.
    mCenterLabelText.clear();
    // A fresh centre label is centred, the same alignment that assignCenterLabelStyle restores
    // when its alignment argument is empty.
    if (zkText_OLD* text = mCenterLabel->getText())
        text->setHAlignment(zkText_OLD::kHCenter);
    isCenterLabelError();
}

void zkPieChartLabels::createOuterReferenceLabel()
{
    if (!makePart(*this, mOuterReferenceLabel, L"/createOuterReferenceLabel/1", mUserSettings))
        return;
    // The reference label carries the default format as its text, so a slice without a template of
    // its own still shows something formatted from its numbers.
    mOuterReferenceLabel->setString(kDefaultFormat);
    isOuterReferenceLabelError();
}

void zkPieChartLabels::createInnerReferenceLabel()
{
    if (!makePart(*this, mInnerReferenceLabel, L"/createInnerReferenceLabel/1", mUserSettings))
        return;
    // This text is only the template's; setUpInnerLabels takes the text of each visible label from
    // getNthInnerLabelText.
    mInnerReferenceLabel->setString(kDefaultFormat);
    isInnerReferenceLabelError();
}

// The template's own stroke and paint; a "PieChartAuxLines" statement then reads its line
// look on top of the auxiliary line's defaults.
void zkPieChartLabels::createAuxReferenceLine()
{
    if (!makePart(*this, mAuxReferenceLine, L"/createAuxReferenceLine/1", mUserSettings))
        return;
    zkBasicStroke const stroke(kDefaultAuxLineWidth, zkStroke_OLD::kCapFlat,
                               zkStroke_OLD::kDefaultLineJoin);
    mAuxReferenceLine->setBorderStroke(&stroke);
    // The paint is set only while the line is free of errors, so a failure of the stroke reaches
    // the check below without a further call on the line.
    if (!mAuxReferenceLine->isError()) {
        zkBasicPaint const paint(4, kDefaultAuxLineColor, kDefaultAuxLinePattern);
        mAuxReferenceLine->setBorderPaint(&paint);
    }
    isAuxReferenceLineError();
}

void zkPieChartLabels::deleteOuterLabels() { mOuterLabels.reset(); }
void zkPieChartLabels::deleteInnerLabels() { mInnerLabels.reset(); }
void zkPieChartLabels::deleteCenterLabel() { mCenterLabel.reset(); }
void zkPieChartLabels::deleteOuterReferenceLabel() { mOuterReferenceLabel.reset(); }
void zkPieChartLabels::deleteInnerReferenceLabel() { mInnerReferenceLabel.reset(); }
void zkPieChartLabels::deleteAuxReferenceLine() { mAuxReferenceLine.reset(); }

// These checks answer false for a part that does not exist, so they can be called whether or not
// it was created.
bool zkPieChartLabels::isOuterLabelsError() { return mOuterLabels && takeErrorOf(*mOuterLabels); }
bool zkPieChartLabels::isInnerLabelsError() { return mInnerLabels && takeErrorOf(*mInnerLabels); }
bool zkPieChartLabels::isCenterLabelError() { return mCenterLabel && takeErrorOf(*mCenterLabel); }

bool zkPieChartLabels::isOuterReferenceLabelError()
{
    return mOuterReferenceLabel && takeErrorOf(*mOuterReferenceLabel);
}

bool zkPieChartLabels::isInnerReferenceLabelError()
{
    return mInnerReferenceLabel && takeErrorOf(*mInnerReferenceLabel);
}

bool zkPieChartLabels::isAuxReferenceLineError()
{
    return mAuxReferenceLine && takeErrorOf(*mAuxReferenceLine);
}

bool zkPieChartLabels::ensureCenterLabel()
{
    // The label is made on first use and kept, so several statements can build on one another:
    // text, style and background all reach the same label.
    if (!mCenterLabel)
        createCenterLabel();
    // An error recorded earlier also gives false, even if the label exists; the statement that
    // asked is then skipped.
    return mCenterLabel && !isError();
}

bool zkPieChartLabels::ensureInnerReferenceLabel()
{
    // Creating this label has an effect beyond the template: setUpInnerLabels makes inner labels
    // only if it exists.
    if (!mInnerReferenceLabel)
        createInnerReferenceLabel();
    return mInnerReferenceLabel && !isError();
}

// ---- statements ----

void zkPieChartLabels::assignLabelOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    // Any nonzero number makes the limits percentages of the total; an omitted one means absolute
    // values.
    mUseRelativeLimits = statement->getShort(o, 0) != 0;
    mOuterLabelOffset = statement->getFloat(o + 1, kDefaultOuterLabelOffset);
    mInnerLabelOffset = statement->getFloat(o + 2, kDefaultInnerLabelOffset);
    // Offsets from a statement are always relative, even if the statement left them out and the
    // defaults were taken.
    mUseRelativeOuterLabelOffset = true;
    mUseRelativeInnerLabelOffset = true;
}

void zkPieChartLabels::assignAuxLines(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    mAuxLineHLength = statement->getFloat(o, kDefaultAuxLineHLength);
    mAuxLineExtLength = statement->getFloat(o + 1, kDefaultAuxLineExtLength);
    mAuxLineAlignment = statement->getShort(o + 2, kDefaultAuxLineAlignment);
    mUseRelativeAuxLineHLength = true;
    mUseRelativeAuxLineExtLength = true;
    // A new template replaces the old one, so line settings of an earlier statement do not carry
    // over.
    createAuxReferenceLine();
    if (isError())
        return;
    // The first three arguments are used up above. Moving the offset lets the line read its own
    // arguments from its first position: with o = 1 the lengths and the alignment are at 1 to 3
    // and the line starts at 4.
    statement->moveArgumentOffset(3);
    mAuxReferenceLine->assign(statement);
    isAuxReferenceLineError();
}

void zkPieChartLabels::assignCenterLabelText(zkAssign* statement)
{
    if (!ensureCenterLabel())
        return;
    mCenterLabel->assignString(statement);
    if (isCenterLabelError())
        return;
    // The text as entered is kept apart from the label, because setUpCenterLabel overwrites the
    // label's string with the formatted total. Each set-up can thus start from the original format
    // again.
    mCenterLabelText = inputTextOf(mCenterLabel.get());
}

void zkPieChartLabels::assignCenterLabelStyle(zkAssign* statement)
{
    if (!ensureCenterLabel())
        return;
    // The position is taken before the text reads the statement, so the test of argument o + 4
    // does not depend on what that call does to the offset.
    long const o = statement->getArgumentOffset();
    if (zkText_OLD* text = mCenterLabel->getText())
        text->assign(statement);
    if (isCenterLabelError())
        return;
    // An empty fifth argument means centred here, whatever alignment the text chose while reading
    // the statement.
    if (statement->isEmpty(o + 4))
        if (zkText_OLD* text = mCenterLabel->getText())
            text->setHAlignment(zkText_OLD::kHCenter);
}

// Each statement starts from the default font.
void zkPieChartLabels::assignInnerLabelStyle(zkAssign* statement)
{
    if (!ensureInnerReferenceLabel())
        return;
    long const o = statement->getArgumentOffset();
    try {
        // Setting a new font before the text reads its arguments removes what an earlier style
        // statement left in the font.
        zkFont_OLD const font(mUserSettings ? mUserSettings->getFontSettings() : nullptr);
        mInnerReferenceLabel->setFont(&font);
        if (zkText_OLD* text = mInnerReferenceLabel->getText())
            text->assign(statement);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignInnerLabelStyle/1");
        return;
    }
    if (isInnerReferenceLabelError())
        return;
    // The inner labels use the same rule as the centre label but fall back to left alignment.
    if (statement->isEmpty(o + 4))
        if (zkText_OLD* text = mInnerReferenceLabel->getText())
            text->setHAlignment(zkText_OLD::kHLeft);
}

// The label must not be null. The four callers see to that by asking an ensure method first, and
// they skip the statement when it answers false.
void zkPieChartLabels::assignBackground(zkLabel_OLD* label, zkAssign* statement, bool options)
{
    if (options)
        label->assignBackgroundOptions(statement);
    else
        label->assignBackground(statement);
    takeErrorOf(*label);
}

void zkPieChartLabels::assignCenterLabelBackground(zkAssign* statement)
{
    if (ensureCenterLabel())
        assignBackground(mCenterLabel.get(), statement, false);
}

void zkPieChartLabels::assignCenterLabelBackgroundOptions(zkAssign* statement)
{
    if (ensureCenterLabel())
        assignBackground(mCenterLabel.get(), statement, true);
}

void zkPieChartLabels::assignInnerLabelBackground(zkAssign* statement)
{
    // The background goes to the template, so it shows up in the inner labels made by the next
    // setUpInnerLabels and not in those that already exist.
    if (ensureInnerReferenceLabel())
        assignBackground(mInnerReferenceLabel.get(), statement, false);
}

void zkPieChartLabels::assignInnerLabelBackgroundOptions(zkAssign* statement)
{
    if (ensureInnerReferenceLabel())
        assignBackground(mInnerReferenceLabel.get(), statement, true);
}

void zkPieChartLabels::assignCenterLabelOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    // The offsets live in this object and not in the label, so the statement creates no centre
    // label, and a later createCenterLabel leaves them alone.
    mCenterLabelHOffset = statement->getFloat(o, 0.0f);
    mCenterLabelVOffset = statement->getFloat(o + 1, 0.0f);
}

// The two numbers have no settled meaning for the inner labels: the statement is accepted
// and changes nothing.
void zkPieChartLabels::assignInnerLabelOptions(zkAssign*) {}

void zkPieChartLabels::assignInnerLabelTexts(zkAssign* statement)
{
    // The reference label is requested although no text goes into it: without it setUpInnerLabels
    // returns at once, so a statement with texts alone would show nothing.
    if (!ensureInnerReferenceLabel())
        return;
    // A new statement replaces the whole list. If it has no texts the list stays empty, and the
    // default format is used for each slice.
    mInnerLabelTexts.clear();
    long const n = statement->getNumOfArguments();
    long const o = statement->getArgumentOffset();
    try {
        // The check keeps n - o from being negative, which the cast to an unsigned size would turn
        // into a huge reservation.
        if (o <= n) {
            mInnerLabelTexts.reserve(static_cast<std::size_t>(n - o));
            // An omitted text is stored as an empty string rather than skipped, so the texts after
            // it keep their position in the cycle.
            for (long i = o; i < n; ++i)
                mInnerLabelTexts.push_back(statement->getString(i, L""));
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignInnerLabelTexts/1");
    }
}

// ---- set-up ----

void zkPieChartLabels::setUpLabelFlags(const std::vector<double>& values,
                                       const zkLabelStyle* style, double total)
{
    // Without a style the limits span the whole finite range of double, so finite values pass.
    double const lower = style ? style->getLowerLimit() : -std::numeric_limits<double>::max();
    double const upper = style ? style->getUpperLimit() : std::numeric_limits<double>::max();
    try {
        mLabelFlags.assign(values.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // With relative limits a value of 5 in a total of 200 is tested as 2.5, so a lower
            // limit of 3 hides it; with absolute limits the same 5 passes.
            double const x = mUseRelativeLimits ? values[i] * 100.0 / total : values[i];
            // Both limits are inclusive: a value equal to one of them keeps its label.
            mLabelFlags[i] = lower <= x && x <= upper ? 1 : 0;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpLabelFlags/1");
    }
}

bool zkPieChartLabels::setSliceText(zkFormatNumber_OLD& formatter, zkLabel_OLD& label,
                                    const std::wstring& text, double value, double total)
{
    // The text is formatted twice. The first pass puts in the value, and its result is the format
    // for the second pass, which puts in the percentage: value 30 of total 120 passes first 30,
    // then 25. The order matters, since the second call works on what the first one left.
    std::wstring const withValue = formatter.toString(value, formatOf(text));
    if (takeErrorOf(formatter))
        return false;
    std::wstring const withShare = formatter.toString(value * 100.0 / total, withValue);
    if (takeErrorOf(formatter))
        return false;
    label.setString(withShare);
    // False tells the calling loop to stop with the slices done so far.
    return !takeErrorOf(label);
}

// A centre text that is not a valid format stops the drawing as the slice texts do.
void zkPieChartLabels::setUpCenterLabel(double total)
{
    // The centre label is optional; without a statement that created it there is nothing to
    // format.
    if (!mCenterLabel)
        return;
    zkFormatNumber_OLD formatter(formatSettingsOf(mUserSettings));
    // The format comes from the stored text and not from the label, which may already show the
    // total of an earlier set-up.
    std::wstring const text = formatter.toString(total, formatOf(mCenterLabelText));
    if (takeErrorOf(formatter))
        return;
    mCenterLabel->setString(text);
    isCenterLabelError();
}

void zkPieChartLabels::setUpInnerLabels(const std::vector<double>& values,
                                        const std::vector<long>& indices, double total)
{
    if (!mInnerReferenceLabel)
        return;
    // Starting with a new array keeps labels of an earlier set-up from piling up.
    createInnerLabels();
    if (isError())
        return;
    try {
        zkFormatNumber_OLD formatter(formatSettingsOf(mUserSettings));
        for (std::size_t i = 0; i < values.size() && i < indices.size(); ++i) {
            // A label is added for hidden slices too. Skipping them here would shift the later
            // labels, and getNthInnerLabel(i) and the flag of slice i would no longer belong
            // together.
            mInnerLabels->addLabel(mInnerReferenceLabel.get());
            if (isInnerLabelsError())
                return;
            if (!doShowLabel(static_cast<long>(i)))
                continue;
            zkLabel_OLD* label = getNthInnerLabel(static_cast<long>(i));
            // The label is found by slice, its text by item: with texts {A, B} and indices {1, 0},
            // slice 0 shows B and slice 1 shows A. Colours or texts tied to an item therefore
            // follow it when the slices are reordered.
            if (label && !setSliceText(formatter, *label, getNthInnerLabelText(indices[i]),
                                       values[i], total))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpInnerLabels/1");
    }
}

// The outer labels are copies of the label style's templates, cycled by the item each slice
// shows; a hidden slice's label keeps its template's text.
void zkPieChartLabels::setUpOuterLabels(const std::vector<double>& values,
                                        const std::vector<long>& indices,
                                        const zkLabelStyle* style, double total)
{
    // Made anew at each set-up, as the fallback for slices that find no template in the style.
    createOuterReferenceLabel();
    if (isError())
        return;
    createOuterLabels();
    if (isError())
        return;
    const zkLabelArray* templates = style ? style->getLabels() : nullptr;
    try {
        zkFormatNumber_OLD formatter(formatSettingsOf(mUserSettings));
        for (std::size_t i = 0; i < values.size() && i < indices.size(); ++i) {
            // The lookup uses the item and not the slice. No style, no label array or no label for
            // the item all lead to the reference label.
            const zkLabel_OLD* label = templates ? templates->getNthLabel(indices[i]) : nullptr;
            if (label == nullptr)
                label = mOuterReferenceLabel.get();
            // As with the inner labels, hidden slices get an entry as well, to keep label and
            // slice index equal.
            mOuterLabels->addLabel(label);
            if (isOuterLabelsError())
                return;
            if (!doShowLabel(static_cast<long>(i)))
                continue;
            zkLabel_OLD* own = getNthOuterLabel(static_cast<long>(i));
            // The format is read from the template, while the result goes into the slice's own
            // label. The template is const here and can serve other slices unchanged.
            if (own && !setSliceText(formatter, *own, inputTextOf(label), values[i], total))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpOuterLabels/1");
    }
}

// ---- answers ----

void zkPieChartLabels::getBounds(float* box) const { std::copy(mBounds, mBounds + 4, box); }

std::wstring zkPieChartLabels::getNthInnerLabelText(long n) const
{
    // The empty list is handled first, also because the remainder below cannot be taken by 0.
    if (mInnerLabelTexts.empty())
        return kDefaultFormat;
    auto const size = static_cast<uint32_t>(mInnerLabelTexts.size());
    // Texts repeat in a cycle: with 3 texts, n = 4 takes the text at position 1.
    return mInnerLabelTexts[static_cast<uint32_t>(n) % size];
}

std::wstring zkPieChartLabels::getNthOuterLabelText(long n) const
{
    if (mOuterLabelTexts.empty())
        return kDefaultFormat;
    auto const size = static_cast<uint32_t>(mOuterLabelTexts.size());
    // The same cycle as for the inner texts.
    return mOuterLabelTexts[static_cast<uint32_t>(n) % size];
}

zkLabel_OLD* zkPieChartLabels::getNthOuterLabel(long n) const
{
    // Null until createOuterLabels has run, so callers test the pointer before using it.
    return mOuterLabels ? mOuterLabels->getNthLabel(n) : nullptr;
}

zkLabel_OLD* zkPieChartLabels::getNthInnerLabel(long n) const
{
    return mInnerLabels ? mInnerLabels->getNthLabel(n) : nullptr;
}

bool zkPieChartLabels::doShowLabel(long i) const
{
    // An index outside the flags answers false. Before setUpLabelFlags, and after setDefaults, the
    // flags are empty and no slice label is shown.
    return i >= 0 && static_cast<std::size_t>(i) < mLabelFlags.size() &&
           mLabelFlags[static_cast<std::size_t>(i)] == 1;
}

bool zkPieChartLabels::isIndexAvailable(long i) const
{
    // The same range rule as in doShowLabel, applied to the index flags.
    return i >= 0 && static_cast<std::size_t>(i) < mIndexFlags.size() &&
           mIndexFlags[static_cast<std::size_t>(i)] == 1;
}

float zkPieChartLabels::getNthRadialExplodeOffset(const zkPieChartExplodeManager* explodes, long i)
{
    // No manager and a slice that is not exploded both give 0. The offset is the absolute one, so
    // the manager's factors have to be set before this is asked; otherwise the factor of 1 returns
    // the relative number.
    return explodes && explodes->doRadialExplode(i) ? explodes->getNthRadialAbsoluteOffset(i)
                                                     : 0.0f;
}

float zkPieChartLabels::getNthDepthExplodeOffset(const zkPieChartExplodeManager* explodes, long i)
{
    // The depth counterpart reads the other list, so a slice can have a radial offset and still
    // get 0 here.
    return explodes && explodes->doDepthExplode(i) ? explodes->getNthDepthAbsoluteOffset(i) : 0.0f;
}

float zkPieChartLabels::getNthPieDepth(const std::vector<float>& depths, long i)
{
    // An empty list means no depth, and it must not reach the remainder below.
    if (depths.empty())
        return 0.0f;
    // Depths are cycled over the slices: with {10, 20}, slice 3 gets 20.
    return depths[static_cast<uint32_t>(i) % static_cast<uint32_t>(depths.size())];
}

// ---- layer ----

void zkPieChartLabels::addToLayer(zkLayer_OLD& layer) const
{
    if (mCenterLabel) {
        // The layer is given a temporary copy, and the label flags are not consulted, since they
        // describe slices only.
        layer.addLabel(zkLabel_OLD(mCenterLabel.get()));
        if (layer.isError())
            return;
    }
    // Inner labels are added before outer ones, and either array may be missing.
    for (const zkLabelArray* labels : {mInnerLabels.get(), mOuterLabels.get()}) {
        if (labels == nullptr)
            continue;
        for (long i = 0; i < labels->getNumOfLabels(); ++i) {
            // This test relies on the set-ups having added one label per slice, hidden ones
            // included.
            if (!doShowLabel(i))
                continue;
            layer.addShape(labels->getNthLabel(i));
            // The error stays with the layer, where the caller can find it; this const method
            // records nothing itself.
            if (layer.isError())
                return;
        }
    }
}

void zkPieChartLabels::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // An inactive frame ends the dump before anything is written, nested parts included.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"std::vector<std::wstring> outerLabelTexts: ", mOuterLabelTexts);
    zkLogFile::write(L"std::vector<std::wstring> innerLabelTexts: ", mInnerLabelTexts);
    zkLogFile::write(L"std::vector<short> labelFlags: ", mLabelFlags);
    zkLogFile::write(L"std::vector<short> indexFlags: ", mIndexFlags);
    zkLogFile::write(L"bool useRelativeLimits: ", mUseRelativeLimits);
    zkLogFile::write(L"bool useRelativeOuterLabelOffset: ", mUseRelativeOuterLabelOffset);
    zkLogFile::write(L"bool useRelativeInnerLabelOffset: ", mUseRelativeInnerLabelOffset);
    zkLogFile::write(L"float outerLabelOffset: ", mOuterLabelOffset);
    zkLogFile::write(L"float innerLabelOffset: ", mInnerLabelOffset);
    zkLogFile::write(L"float centerLabelHOffset: ", mCenterLabelHOffset);
    zkLogFile::write(L"float centerLabelVOffset: ", mCenterLabelVOffset);
    zkLogFile::write(L"float auxLineHLength: ", mAuxLineHLength);
    zkLogFile::write(L"float auxLineExtLength: ", mAuxLineExtLength);
    zkLogFile::write(L"float auxLineLabelGap: ", mAuxLineLabelGap);
    zkLogFile::write(L"float auxLineLabelOffset: ", mAuxLineLabelOffset);
    zkLogFile::write(L"short auxLineAlignment: ", mAuxLineAlignment);
    zkLogFile::write(L"bool useRelativeAuxLineHLength: ", mUseRelativeAuxLineHLength);
    zkLogFile::write(L"bool useRelativeAuxLineExtLength: ", mUseRelativeAuxLineExtLength);
    zkLogFile::write(L"bool useRelativeAuxLineLabelGap: ", mUseRelativeAuxLineLabelGap);
    zkLogFile::write(L"bool useRelativeAuxLineLabelOffset: ", mUseRelativeAuxLineLabelOffset);
    zkLogFile::write(L"std::vector<long> auxLineLabelIndices: ", mAuxLineLabelIndices);
    zkLogFile::write(L"std::vector<short> auxLineLabelLocations: ", mAuxLineLabelLocations);
    zkLogFile::write(L"std::vector<float> auxLineLabelHeights: ", mAuxLineLabelHeights);
    zkLogFile::write(L"std::vector<float> auxLineHStartPositions: ", mAuxLineHStartPositions);
    zkLogFile::write(L"std::vector<float> auxLineVStartPositions: ", mAuxLineVStartPositions);
    zkLogFile::write(L"std::vector<float> auxLineHEndPositions: ", mAuxLineHEndPositions);
    zkLogFile::write(L"std::vector<float> auxLineVEndPositions: ", mAuxLineVEndPositions);
    zkLogFile::write(L"float bounds: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    short const sub = frame.getSubLevel();
    std::wstring const& path = frame.getPath();
    // Only existing parts are dumped, each one level deeper and under this object's path.
    if (mOuterLabels)
        mOuterLabels->dump(sub, path);
    if (mInnerLabels)
        mInnerLabels->dump(sub, path);
    if (mCenterLabel)
        mCenterLabel->dump(sub, path);
    if (mOuterReferenceLabel)
        mOuterReferenceLabel->dump(sub, path);
    if (mInnerReferenceLabel)
        mInnerReferenceLabel->dump(sub, path);
    if (mAuxReferenceLine)
        mAuxReferenceLine->dump(sub, path);
    if (const zkError* error = getError())
        error->dump(sub, path);
}
