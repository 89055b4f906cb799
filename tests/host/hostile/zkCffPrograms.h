// Bare CFF programs made to order for the tests of PDF pictures' fonts: named by their glyphs
// (their names the format's standard strings, read by the standard encoding) or CID-keyed, with
// local subroutines, and the charstrings that draw squares, call subroutines or fail to load.
#ifndef ZK_CFF_PROGRAMS_H
#define ZK_CFF_PROGRAMS_H

#include <cstdint>
#include <string>
#include <vector>

namespace zkCffPrograms {

// Charstring operators.
constexpr char kRLineTo = 5, kCallSubr = 10, kReturn = 11, kEndChar = 14, kRMoveTo = 21;

// A charstring's (or dictionary's short) number, |v| <= 32767.
inline void putNumber(std::string& out, int v)
{
    if (v >= -107 && v <= 107) {
        out += char(v + 139);
    } else if (v >= 108 && v <= 1131) {
        out += char(((v - 108) >> 8) + 247);
        out += char((v - 108) & 0xff);
    } else if (v >= -1131 && v <= -108) {
        out += char(((-v - 108) >> 8) + 251);
        out += char((-v - 108) & 0xff);
    } else {
        out += char(28);
        out += char((v >> 8) & 0xff);
        out += char(v & 0xff);
    }
}

// A dictionary's integer in five bytes, so that offsets can be filled in without moving anything.
inline std::string longInt(std::uint32_t v)
{
    return std::string(1, char(29)) + char(v >> 24) + char(v >> 16) + char(v >> 8) + char(v);
}

inline std::string index(std::vector<std::string> const& items)
{
    std::string out{char(items.size() >> 8), char(items.size())};
    if (items.empty())
        return out;
    out += char(4);
    std::uint32_t offset = 1;
    auto putOffset = [&] { out += char(offset >> 24), out += char(offset >> 16), out += char(offset >> 8), out += char(offset); };
    putOffset();
    for (std::string const& item : items) {
        offset += std::uint32_t(item.size());
        putOffset();
    }
    for (std::string const& item : items)
        out += item;
    return out;
}

// A square of `side` units from (x, 0), its advance `width` first.
inline std::string square(int width, int x, int side)
{
    std::string c;
    for (int v : {width, x, 0})
        putNumber(c, v);
    c += kRMoveTo;
    for (int v : {side, 0})
        putNumber(c, v);
    c += kRLineTo;
    for (int v : {0, side})
        putNumber(c, v);
    c += kRLineTo;
    for (int v : {-side, 0})
        putNumber(c, v);
    c += kRLineTo;
    return c + kEndChar;
}

// The bias that a charstring adds to the number of a local subroutine it calls.
inline int bias(std::size_t subroutines) { return subroutines < 1240 ? 107 : subroutines < 33900 ? 1131 : 32768; }

// A call of local subroutine `n` of `subroutines`.
inline std::string call(int n, std::size_t subroutines)
{
    std::string c;
    putNumber(c, n - bias(subroutines));
    return c + kCallSubr;
}

// Subroutines of which each but the last calls the next `times` times: a glyph that calls the
// first runs times^depth calls and draws nothing, or, where the last draws a line of a unit,
// times^(depth - 1) lines.
inline std::vector<std::string> callingSubroutines(int depth, int times, bool drawing = false)
{
    std::vector<std::string> subrs;
    for (int level = 0; level < depth; ++level) {
        std::string s;
        if (level + 1 < depth)
            for (int i = 0; i < times; ++i)
                s += call(level + 1, std::size_t(depth));
        else if (drawing)
            s = std::string{char(140), char(139), kRLineTo};
        subrs.push_back(s + kReturn);
    }
    return subrs;
}

// An advance and a call of the first subroutine: the glyph `callingSubroutines` makes costly.
inline std::string callingGlyph(std::size_t subroutines)
{
    std::string c;
    for (int v : {500, 0, 0})
        putNumber(c, v);
    return c + kRMoveTo + call(0, subroutines) + kEndChar;
}

// A glyph that calls a subroutine the program does not have: it does not load.
inline std::string brokenGlyph()
{
    std::string c;
    for (int v : {500, 0, 0})
        putNumber(c, v);
    return c + kRMoveTo + call(90, 0) + kEndChar;
}

// A costly glyph (see callingGlyph) that then calls a subroutine the program does not have: it
// takes as long to fail to load as the costly glyph takes to load.
inline std::string costlyBrokenGlyph(std::size_t subroutines)
{
    std::string c = callingGlyph(subroutines);
    return c.insert(c.size() - 1, call(90, subroutines));
}

struct Glyph {
    unsigned id;  // its name's standard string (1 space, 34 "A" ... 59 "Z", 66 "a" ...), or its CID
    std::string charstring;
};

// A program of .notdef (an empty glyph) and `glyphs`; CID-keyed (Adobe-Identity-0) when `byCid`,
// else named by its glyphs, with `ownStrings` as the strings from 391 on.
inline std::string cffProgram(std::vector<Glyph> const& glyphs, bool byCid,
                              std::vector<std::string> const& subrs = {}, std::string const& name = "Made",
                              std::vector<std::string> const& ownStrings = {})
{
    std::string charset(1, '\0');
    std::vector<std::string> charstrings{std::string{char(139), kEndChar}};
    for (Glyph const& g : glyphs) {
        charset += char(g.id >> 8), charset += char(g.id);
        charstrings.push_back(g.charstring);
    }
    std::string privateDict = longInt(0) + char(20) + longInt(0) + char(21);  // no default or nominal width
    std::size_t const privateSize = privateDict.size() + (subrs.empty() ? 0 : 6);
    if (!subrs.empty())
        privateDict += longInt(std::uint32_t(privateSize)) + char(19);  // the subroutines follow it
    std::string fdSelect;
    if (byCid) {
        std::size_t const n = charstrings.size();
        fdSelect = {char(3), 0, 1, 0, 0, 0, char(n >> 8), char(n)};
    }
    std::string const strings = index(byCid ? std::vector<std::string>{"Adobe", "Identity"} : ownStrings);
    std::string const chars = index(charstrings);
    auto top = [&](std::uint32_t at) {
        std::uint32_t const charsetAt = at, charsAt = charsetAt + std::uint32_t(charset.size());
        std::uint32_t const selectAt = charsAt + std::uint32_t(chars.size()), fdAt = selectAt + std::uint32_t(fdSelect.size());
        std::string d;
        if (byCid) {
            d += longInt(391) + longInt(392) + longInt(0) + char(12) + char(30);
            d += longInt(65536) + char(12) + char(34);
        }
        d += longInt(charsetAt) + char(15) + longInt(charsAt) + char(17);
        std::string fdArray;
        std::uint32_t const privateAt = fdAt + (byCid ? std::uint32_t(index({longInt(0) + longInt(0) + char(18)}).size()) : 0);
        std::string const privateOperands = longInt(std::uint32_t(privateSize)) + longInt(privateAt) + char(18);
        if (byCid) {
            d += longInt(fdAt) + char(12) + char(36) + longInt(selectAt) + char(12) + char(37);
            fdArray = index({privateOperands});
        } else {
            d += privateOperands;
        }
        return std::make_pair(d, fdArray);
    };
    std::string const head = std::string{1, 0, 4, 4} + index({name});
    std::size_t const topSize = index({top(0).first}).size();
    std::uint32_t const at = std::uint32_t(head.size() + topSize + strings.size() + 2);
    auto const [d, fdArray] = top(at);
    return head + index({d}) + strings + std::string(2, '\0') + charset + chars + fdSelect + fdArray + privateDict +
           (subrs.empty() ? std::string() : index(subrs));
}

}  // namespace zkCffPrograms

#endif
