/*
 * Looks up colours by number in one of three sources and writes a palette as text. The palette id
 * picks the source: the id constructor admits the two built-in tables, while the vector
 * constructor sets kUserDefined and copies its list. getNumOfColors and getColor both switch on
 * that id and must stay in step, since the count guards the lookup. The user list stays empty for
 * a built-in palette.
 */
#include "zkColorPalette.h"

#include "zkColorPalette_OLD.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kColorPaletteSourceName = "zkColorPalette";

// Callers pass their own __LINE__, as the macro used in here would report this helper instead. The
// rejected value travels in the exception's dictionary under key.
[[noreturn]] void throwOutOfRange(unsigned long line, char const* function, char const* key,
                                  long value)
{
    zkDictionary info;
    info.addProperty(key, value);
    throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, kColorPaletteSourceName,
                      info);
}

// The tables are flat, three numbers per colour in the order red, green, blue: index 2 reads
// elements 6, 7 and 8. The index is not checked here, so getColor must do it first.
template <typename Table>
zkColor tableColor(const Table& table, unsigned long index)
{
    return zkColor(static_cast<unsigned long>(table[index * 3]),
                   static_cast<unsigned long>(table[index * 3 + 1]),
                   static_cast<unsigned long>(table[index * 3 + 2]), zkColor::kOpaque);
}

} // namespace

zkColorPalette::zkColorPalette(long paletteID) : mPaletteID(static_cast<int32_t>(paletteID))
{
    // Tests the long argument, not the narrowed member, so a large id cannot pass by losing its
    // upper bits. kUserDefined is refused too: only the vector constructor makes such a palette.
    if (paletteID != kClassic && paletteID != kWeb)
        throwOutOfRange(__LINE__, "zkColorPalette", "paletteID", paletteID);
}

zkColorPalette::zkColorPalette(const std::vector<zkColor>& colors)
    : mPaletteID(kUserDefined), mUserDefinedColors(colors)
{
}

zkColorPalette& zkColorPalette::operator=(const zkColorPalette& other)
{
    if (this != &other) {
        mPaletteID = other.mPaletteID;
        mUserDefinedColors = other.mUserDefinedColors;
    }
    return *this;
}

unsigned long zkColorPalette::getNumOfColors() const
{
    switch (mPaletteID) {
    case kClassic: return kNumOfClassicColors;
    case kWeb: return kNumOfWebColors;
    default: return mUserDefinedColors.size();
    }
}

zkColor zkColorPalette::getColor(unsigned long index) const
{
    // With an empty user list the count is 0, so every index throws.
    if (index >= getNumOfColors())
        throwOutOfRange(__LINE__, "getColor", "colorIndex", static_cast<long>(index));
    switch (mPaletteID) {
    case kClassic: return tableColor(zkColorPalette_OLD::kClassicColors, index);
    case kWeb: return tableColor(zkColorPalette_OLD::kWebColors, index);
    default: return mUserDefinedColors[index];
    }
}

bool zkColorPalette::operator==(const zkColorPalette& other) const
{
    // For built-in palettes both lists are empty and the id decides. A user list never equals a
    // built-in palette, even with the same colours in the same order.
    return mPaletteID == other.mPaletteID && mUserDefinedColors == other.mUserDefinedColors;
}

zkString_v3 zkColorPalette::toString(const zkString_v3& pattern) const
{
    zkStreamStringOut out;
    for (unsigned long i = 0; i < getNumOfColors(); ++i)
        out << static_cast<long>(i) << ": " << getColor(i).toString(pattern) << "\n";
    return out.getString();
}

zkString_v3 zkColorPalette::serialize(long target, long what, long levels, long indent,
                                      const zkString_v3& path) const
{
    // Only exactly 0 stops the output; each nested colour gets one level less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kColorPaletteSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kUserDefined", static_cast<long>(kUserDefined));
        writer.addConstant(out, "tSInt", "kClassic    ", static_cast<long>(kClassic));
        writer.addConstant(out, "tSInt", "kWeb        ", static_cast<long>(kWeb));
        writer.addConstant(out, "tUInt", "kNumOfClassicColors",
                           static_cast<unsigned long>(kNumOfClassicColors));
        writer.addConstant(out, "tUInt", "kNumOfWebColors    ",
                           static_cast<unsigned long>(kNumOfWebColors));
        writer.addConstant(out, "tUInt", "kClassicColors[]", "true");
        writer.addConstant(out, "tUInt", "kWebColors[]", "true");
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPaletteID", static_cast<long>(mPaletteID));
        writer.addVariable(out, "std::vector<zkColor>", "mUserDefinedColors",
                           static_cast<unsigned long>(mUserDefinedColors.size()));
        const zkString_v3 subPath = writer.getNewPath(path, kColorPaletteSourceName);
        for (const zkColor& color : mUserDefinedColors)
            out << color.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
