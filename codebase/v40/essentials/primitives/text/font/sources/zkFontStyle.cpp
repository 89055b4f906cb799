/*
 * Holds the font style as bits in one integer, set from a style constant, from single setters or
 * from markup words. Every change of a single style goes through setFlag, and setPlain clears all
 * bits at once. Style constants count from 1 because 0 is plain, while flags count from 0 as bit
 * positions, so the two must not be mixed.
 */
#include "zkFontStyle.h"

#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

zkFontStyle::zkFontStyle() : mStyleFlags(0)
{
}

// The range is tested on the long before the cast, so a large value cannot wrap into a valid flag.
// kItalic, 2, sets flag 1 and leaves mStyleFlags at 2; kSuperscript, 5, sets flag 4 and leaves it
// at 16.
zkFontStyle::zkFontStyle(long style) : mStyleFlags(0)
{
    // Style constants 1 to 5 name the flags 0 to 4.
    if (style >= kBold && style <= kSuperscript)
        setFlag(static_cast<int32_t>(style - 1), true);
}

zkFontStyle::zkFontStyle(zkString_v3 const& text) : mStyleFlags(0)
{
    setStyle(text);
}

zkFontStyle::zkFontStyle(zkFontStyle const& other) = default;

zkFontStyle& zkFontStyle::operator=(zkFontStyle const& other) = default;

zkFontStyle::~zkFontStyle() = default;

zkFontStyle* zkFontStyle::clone() const
{
    return new zkFontStyle(*this);
}

// The flag is a bit position and must stay below the width of the integer, or the shift is
// undefined. Switching flag 2 off in the value 7 masks out bit 4 and leaves 3; the other flags
// keep their state.
void zkFontStyle::setFlag(int32_t flag, bool on)
{
    uint32_t const bit = 1u << flag;
    mStyleFlags = on ? (mStyleFlags | bit) : (mStyleFlags & ~bit);
}

void zkFontStyle::setPlain()
{
    mStyleFlags = 0;
}

void zkFontStyle::setBold(bool on)
{
    setFlag(kFlagBold, on);
}

void zkFontStyle::setItalic(bool on)
{
    setFlag(kFlagItalic, on);
}

void zkFontStyle::setUnderline(bool on)
{
    setFlag(kFlagUnderline, on);
}

void zkFontStyle::setSubscript(bool on)
{
    setFlag(kFlagSubscript, on);
}

void zkFontStyle::setSuperscript(bool on)
{
    setFlag(kFlagSuperscript, on);
}

void zkFontStyle::setStyle(zkString_v3 const& text)
{
    // The index of a word is its flag number, so this order must follow the kFlag constants from
    // kFlagBold to kFlagSuperscript.
    static char const* const kWords[] = {"bold", "italic", "underline", "subscript",
                                         "superscript"};
    // Clearing first makes the text replace the old style instead of adding to it; a text without
    // a known word ends as plain.
    setPlain();
    zkTokenizer tokenizer(text);
    unsigned long const count = tokenizer.getNumOfArguments();
    for (unsigned long i = 0; i < count; ++i) {
        std::string const word = tokenizer.getNextArg().getStringSTL();
        for (int32_t flag = kFlagBold; flag <= kFlagSuperscript; ++flag) {
            // The comparison is exact and relies on the tokenizer handing out lower-case words. A
            // repeated word sets the same bit again and changes nothing.
            if (word == kWords[flag]) {
                setFlag(flag, true);
                break;
            }
        }
    }
}

zkString_v3 zkFontStyle::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kPlain      ", static_cast<long>(kPlain));
        writer.addConstant(out, "tSInt", "kBold       ", static_cast<long>(kBold));
        writer.addConstant(out, "tSInt", "kItalic     ", static_cast<long>(kItalic));
        writer.addConstant(out, "tSInt", "kUnderline  ", static_cast<long>(kUnderline));
        writer.addConstant(out, "tSInt", "kSubscript  ", static_cast<long>(kSubscript));
        writer.addConstant(out, "tSInt", "kSuperscript", static_cast<long>(kSuperscript));
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kFlagBold       ", static_cast<long>(kFlagBold));
        writer.addConstant(out, "tSInt", "kFlagItalic     ", static_cast<long>(kFlagItalic));
        writer.addConstant(out, "tSInt", "kFlagUnderline  ", static_cast<long>(kFlagUnderline));
        writer.addConstant(out, "tSInt", "kFlagSubscript  ", static_cast<long>(kFlagSubscript));
        writer.addConstant(out, "tSInt", "kFlagSuperscript",
                           static_cast<long>(kFlagSuperscript));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        std::string flags;
        // The highest flag is written first, so the string reads as a binary number with bold at
        // the right: bold with underline gives 00101.
        for (int32_t flag = kFlagSuperscript; flag >= kFlagBold; --flag)
            flags += isSet(flag) ? '1' : '0';
        writer.addVariable(out, "std::bitset<5>", "mStyleFlags", flags.c_str());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
