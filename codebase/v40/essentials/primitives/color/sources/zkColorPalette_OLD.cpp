/*
 * Keeps a colour palette as flat red, green, blue triples, taken from one of two fixed tables or
 * from a list of the object's own. mPaletteID decides which source getNumOfColors and getColor
 * use, and toString and dump read through them. The constructors with arguments first delegate to
 * the default one and then call a set overload. The setters go through setDefaults, so no colours
 * of an earlier palette survive a change.
 */
#include "zkColorPalette_OLD.h"

#include "zkColor_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"

#include <algorithm>

namespace {

// Builds the table by formula so that neighbouring entries differ little: a channel that reaches
// the end of its range runs back down instead of jumping to 0.
constexpr std::array<short, zkColorPalette_OLD::kNumOfWebColors * 3> makeWebColors()
{
    std::array<short, zkColorPalette_OLD::kNumOfWebColors * 3> colors{};
    for (long i = 0; i < zkColorPalette_OLD::kNumOfWebColors; ++i) {
        // The index is split into a half h, a row g of 18 entries, and within the row a block r of
        // six and a place b. Index 130 gives h = 1, g = 1, r = 0, b = 4, hence red 51 * 3 = 153,
        // green 51 * 4 = 204 and blue 51 * 4 = 204.
        long const h = i / 108, j = i % 108, g = j / 18, k = j % 18, r = k / 6, b = k % 6;
        colors[i * 3] = short(51 * (r + 3 * h));
        colors[i * 3 + 1] = short(h == 0 ? 51 * g : 51 * (5 - g));
        // The middle block runs backwards: entry 5 ends with blue at 255 and entry 6 starts there,
        // with only red going up by 51.
        colors[i * 3 + 2] = short(r == 1 ? 51 * (5 - b) : 51 * b);
    }
    return colors;
}

} // namespace

// Colour i starts at element i * 3. Surplus numbers would not compile, but missing ones would
// silently become 0, so keep the count constant in step with the list.
const std::array<short, zkColorPalette_OLD::kNumOfClassicColors * 3>
    zkColorPalette_OLD::kClassicColors = {
        255, 255, 255, 0,   0,   0,   68,  0,   0,   102, 51,  0,   153, 102, 0,   0,   34,  0,
        0,   51,  51,  0,   51,  153, 0,   0,   85,  51,  0,   102, 102, 0,   102, 136, 136, 136,
        17,  17,  17,  119, 0,   0,   153, 51,  0,   204, 153, 0,   0,   68,  0,   51,  102, 102,
        0,   51,  255, 0,   0,   119, 102, 0,   153, 153, 0,   102, 153, 153, 153, 34,  34,  34,
        170, 0,   0,   204, 51,  0,   255, 204, 0,   0,   102, 0,   0,   102, 102, 0,   102, 255,
        0,   0,   170, 102, 51,  153, 204, 0,   153, 170, 170, 170, 51,  51,  51,  221, 0,   0,
        255, 51,  0,   255, 255, 0,   0,   136, 0,   0,   153, 153, 0,   153, 255, 0,   0,   221,
        153, 0,   204, 255, 0,   153, 187, 187, 187, 68,  68,  68,  255, 51,  51,  255, 102, 0,
        255, 255, 51,  0,   238, 0,   0,   204, 204, 0,   204, 255, 51,  102, 255, 153, 51,  255,
        255, 51,  204, 204, 204, 204, 85,  85,  85,  255, 102, 102, 255, 102, 51,  255, 255, 102,
        102, 255, 102, 102, 204, 204, 102, 255, 255, 51,  153, 255, 153, 102, 255, 255, 102, 255,
        221, 221, 221, 102, 102, 102, 255, 153, 153, 255, 153, 102, 255, 255, 153, 153, 255, 153,
        102, 255, 204, 153, 255, 255, 102, 204, 255, 153, 153, 255, 255, 153, 255, 238, 238, 238,
        119, 119, 119, 255, 204, 204, 255, 204, 153, 255, 255, 204, 204, 255, 204, 153, 255, 204,
        204, 255, 255, 153, 204, 255, 204, 204, 255, 255, 204, 255};

// The function is constexpr, so the table is filled before any dynamic initialization and static
// palettes elsewhere can rely on it.
const std::array<short, zkColorPalette_OLD::kNumOfWebColors * 3> zkColorPalette_OLD::kWebColors =
    makeWebColors();

zkColorPalette_OLD::zkColorPalette_OLD() : mClassName(kClassName), mPaletteID(kDefaultPalette) {}

zkColorPalette_OLD::zkColorPalette_OLD(short paletteID) : zkColorPalette_OLD() { set(paletteID); }

zkColorPalette_OLD::zkColorPalette_OLD(const std::vector<short>& components)
    : zkColorPalette_OLD()
{
    set(components);
}

zkColorPalette_OLD::zkColorPalette_OLD(long count, const short* components) : zkColorPalette_OLD()
{
    set(count, components);
}

zkColorPalette_OLD::zkColorPalette_OLD(const zkColorPalette_OLD* other) : zkColorPalette_OLD()
{
    set(other);
}

zkColorPalette_OLD& zkColorPalette_OLD::operator=(const zkColorPalette_OLD& other)
{
    set(&other);
    return *this;
}

zkColorPalette_OLD::~zkColorPalette_OLD() = default;

short zkColorPalette_OLD::getPaletteID() const { return mPaletteID; }

// For a user-defined palette the count follows from the stored components; an unknown ID counts as
// empty, which makes getColor answer black.
long zkColorPalette_OLD::getNumOfColors() const
{
    switch (mPaletteID) {
    case kClassic:
        return kNumOfClassicColors;
    case kWeb:
        return kNumOfWebColors;
    case kUserDefined:
        return long(mColors.size() / 3);
    default:
        return 0;
    }
}

// The caller provides room for three shorts. They are zeroed before the range check, so an index
// out of range yields black rather than leftovers; index 2 copies elements 6 to 8.
void zkColorPalette_OLD::getColor(long index, short* rgb) const
{
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (index < 0 || index >= getNumOfColors())
        return;
    short const* table = mPaletteID == kClassic ? kClassicColors.data()
                         : mPaletteID == kWeb   ? kWebColors.data()
                                                : mColors.data();
    std::copy_n(table + index * 3, 3, rgb);
}

void zkColorPalette_OLD::setDefaults()
{
    mPaletteID = kClassic;
    mColors.clear();
}

void zkColorPalette_OLD::set(const zkColorPalette_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Needed for self-assignment: the set call below clears mColors before reading the components,
    // which would then be its own.
    if (other == this)
        return;
    set(other->mColors);
    // The call above always leaves kUserDefined behind, so the ID has to be taken over after it.
    mPaletteID = other->mPaletteID;
}

void zkColorPalette_OLD::set(short paletteID)
{
    setDefaults();
    // Any other ID ends up as the classic palette. kUserDefined chosen this way has no colours
    // until components are set.
    if (paletteID == kWeb || paletteID == kUserDefined)
        mPaletteID = paletteID;
}

// An incomplete triple at the end is dropped: eight components make 8 / 3 = 2 colours and the last
// two are ignored.
void zkColorPalette_OLD::set(const std::vector<short>& components)
{
    set(long(components.size() / 3), components.data());
}

void zkColorPalette_OLD::set(long count, const short* components)
{
    // This clears mColors first, so components must not point into this palette's own storage.
    setDefaults();
    mPaletteID = kUserDefined;
    // Too few colours or a null pointer give a palette of black and white instead of an error.
    if (count < kMinNumOfUserDefinedColors || !components) {
        mColors = {0, 0, 0, 255, 255, 255};
        return;
    }
    // Colours beyond the maximum are ignored without notice. The caller's array must hold at least
    // n * 3 values.
    long const n = std::min(count, kMaxNumOfUserDefinedColors);
    mColors.assign(components, components + n * 3);
}

std::wstring zkColorPalette_OLD::toString(long indent) const
{
    long const n = getNumOfColors();
    std::wstring text;
    for (long i = 0; i < n; ++i) {
        short rgb[3];
        getColor(i, rgb);
        // A negative indent counts as none; converted unclamped to size_t it would ask for a huge
        // string.
        text += std::wstring(std::size_t(std::max(indent, 0L)), L' ');
        text += zkString_OLD::formatIndex(n - 1, i);
        text += zkColor_OLD::toString(rgb[0], rgb[1], rgb[2]);
        text += L'\n';
    }
    return text;
}

void zkColorPalette_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/v40/essentials/primitives/color/sources/zkColorPalette_OLD");
    if (!frame.isActive())
        return;
    using zkGRAPH::zkString_v3;
    zkLogFile::write(zkString_v3(L"short paletteID: ", zkString_v3::kEncodingUndefined),
                     mPaletteID);
    zkLogFile::write(zkString_v3(L"color palette:\n", zkString_v3::kEncodingUndefined));
    zkLogFile::write(zkString_v3(toString(zkLogFile::getIndent()), zkString_v3::kEncodingUndefined));
}

// Being static, this knows no palette's own colours: kUserDefined falls to the default branch and
// is answered with kInvalidNumOfElements for any index. The overload taking components covers that
// case.
short zkColorPalette_OLD::verifyRange(long index, short paletteID)
{
    switch (paletteID) {
    case kClassic:
        return index >= 0 && index < kNumOfClassicColors ? zkError::kNoError
                                                         : zkError::kOutOfRange;
    case kWeb:
        return index >= 0 && index < kNumOfWebColors ? zkError::kNoError : zkError::kOutOfRange;
    default:
        return zkError::kInvalidNumOfElements;
    }
}

// Only whole triples count, so with seven components the indices 0 and 1 are valid and 2 is out of
// range.
short zkColorPalette_OLD::verifyRange(long index, const std::vector<short>& components)
{
    return index >= 0 && index < long(components.size() / 3) ? zkError::kNoError
                                                              : zkError::kOutOfRange;
}
