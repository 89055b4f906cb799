/*
 * Keeps a palette choice, either a predefined id or a list of user colours, and checks new input
 * before storing it. assignColorPalette() copies the caller's list into a vector, assignPalette()
 * settles the empty and one-element cases, and assignUserDefinedPalette() handles longer lists. Id
 * and colours are one state: choosing a predefined id clears the colours, and storing colours sets
 * the id to kUserDefined.
 */
#include "zkStyleSettings.h"

#include "zkColorPalette_OLD.h"
#include "zkColor_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkShortArray.h"
#include "zkString_v3.h"

namespace {

constexpr std::size_t kComponentsPerColor = 3;

wchar_t const kPaletteIDLabel[] = L"short colorPaletteID: ";
wchar_t const kColorsLabel[] = L"vector<short> userDefinedColors: ";

} // namespace

zkStyleSettings::zkStyleSettings()
    : mClassName(kClassName)
{
    // The qualified name makes plain that no override in a derived class runs during construction.
    zkStyleSettings::setDefaults();
}

zkStyleSettings::zkStyleSettings(zkStyleSettings const* other)
    : zkStyleSettings()
{
    zkStyleSettings::set(other);
}

zkStyleSettings::~zkStyleSettings() = default;

void zkStyleSettings::setDefaults()
{
    mColorPaletteID = zkColorPalette_OLD::kClassic;
    mUserDefinedColors.clear();
}

void zkStyleSettings::set(zkStyleSettings const* other)
{
    // Must come before the copying below, since a vector may not be assigned from a range of its
    // own elements.
    if (other == this)
        return;
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mColorPaletteID = other->mColorPaletteID;
    std::vector<short> const& colors = other->mUserDefinedColors;
    // Rounds down to whole triples: 8 components give 8 - 2 = 6, so a partial colour is not
    // copied.
    std::size_t const whole = colors.size() - colors.size() % kComponentsPerColor;
    mUserDefinedColors.assign(colors.begin(), colors.begin() + static_cast<long>(whole));
}

short zkStyleSettings::assignColorPalette(zkShortArray const* list)
{
    std::vector<short> items;
    if (list != nullptr) {
        long const count = list->getNumOfItems();
        // A negative count would become a huge size when cast, so nothing is reserved for it. The
        // loop then does not run, and the empty list ends as kTooFewElements.
        items.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
        for (long i = 0; i < count; ++i)
            items.push_back(list->toShortNth(i));
    }
    return assignPalette(items);
}

short zkStyleSettings::assignPalette(std::vector<short> const& items)
{
    if (items.empty())
        return zkError::kTooFewElements;
    if (items.size() == 1) {
        short const id = items[0];
        // Predefined ids start at 1, and both ends of the range are accepted.
        if (id < 1 || id > zkColorPalette_OLD::kNumOfPredefinedPalettes)
            return zkError::kOutOfRange;
        mColorPaletteID = id;
        mUserDefinedColors.clear();
        return zkError::kNoError;
    }
    return assignUserDefinedPalette(items);
}

// Every triple is checked before anything is stored, so a bad component leaves the
// previous palette whole instead of a mix of old id and partly replaced colours.
short zkStyleSettings::assignUserDefinedPalette(std::vector<short> const& items)
{
    // items[0] exists because assignPalette() sends only lists of two or more items here.
    if (items[0] != zkColorPalette_OLD::kUserDefined)
        return zkError::kValueError;
    // The leading id is not counted, and the division drops an incomplete triple: 8 items give 7 /
    // 3 = 2 colours, so end is 7 and items[7] is neither checked nor stored.
    std::size_t const numOfColors = (items.size() - 1) / kComponentsPerColor;
    if (numOfColors < static_cast<std::size_t>(zkColorPalette_OLD::kMinNumOfUserDefinedColors))
        return zkError::kInvalidNumOfElements;
    if (numOfColors > static_cast<std::size_t>(zkColorPalette_OLD::kMaxNumOfUserDefinedColors))
        return zkError::kTooManyElements;
    std::size_t const end = 1 + numOfColors * kComponentsPerColor;
    for (std::size_t i = 1; i < end; i += kComponentsPerColor) {
        // Gets the address of a triple's first component; the first code that is not kNoError goes
        // back to the caller unchanged.
        short const code = zkColor_OLD::verifyRange(short(kComponentsPerColor), &items[i]);
        if (code != zkError::kNoError)
            return code;
    }
    mUserDefinedColors.assign(items.begin() + 1, items.begin() + static_cast<long>(end));
    mColorPaletteID = zkColorPalette_OLD::kUserDefined;
    return zkError::kNoError;
}

bool zkStyleSettings::hasUserDefinedColors() const { return !mUserDefinedColors.empty(); }
short zkStyleSettings::getColorPaletteID() const { return mColorPaletteID; }

std::vector<short> const& zkStyleSettings::getUserDefinedColors() const
{
    return mUserDefinedColors;
}

void zkStyleSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkStyleSettings");
    if (!frame.isActive())
        return;
    zkLogFile::write(kPaletteIDLabel, mColorPaletteID);
    zkLogFile::write(kColorsLabel, mUserDefinedColors);
}
