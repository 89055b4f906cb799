// Texts and four-character codes.
#include <zkplatform/fmx.h>

#include <algorithm>

namespace zkplatform {

namespace {

constexpr char16_t kReplacementChar = 0xFFFD;

bool isHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendUTF8(std::string& out, uint32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendUTF16(std::u16string& out, uint32_t c)
{
    if (c >= 0x10000 && c <= 0x10FFFF) {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    } else if (c > 0x10FFFF) {
        out += kReplacementChar;
    } else {
        out += char16_t(c);
    }
}

// Pairs stay, lone surrogate halves become U+FFFD.
std::u16string repairSurrogates(std::u16string const& units)
{
    std::u16string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (isHighSurrogate(u) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            out += u;
            out += units[++i];
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            out += kReplacementChar;
        } else {
            out += u;
        }
    }
    return out;
}

}  // namespace

TypeCode TypeCode::fromText(std::string const& text)
{
    if (text.size() != 4)
        return TypeCode();
    return TypeCode(text[0], text[1], text[2], text[3]);
}

bool TypeCode::operator==(TypeCode const& other) const
{
    return std::equal(chars, chars + 4, other.chars);
}

void HostText::getUnicode(uint16_t* buffer, uint32_t position, uint32_t count) const
{
    if (!buffer || position >= mUnits.size())
        return;
    uint32_t n = std::min<uint32_t>(count, uint32_t(mUnits.size()) - position);
    for (uint32_t i = 0; i < n; ++i)
        buffer[i] = mUnits[position + i];
}

void HostText::assignWide(wchar_t const* text)
{
    std::u16string units;
    for (wchar_t const* p = text; p && *p; ++p)
        appendUTF16(units, uint32_t(*p));
    mUnits = repairSurrogates(units);
}

void HostText::assignUnicode(uint16_t const* text)
{
    mUnits.clear();
    for (uint16_t const* p = text; p && *p; ++p)
        mUnits += char16_t(*p);
}

void HostText::assign(char const* text, int /*encoding*/)
{
    mUnits.clear();
    for (char const* p = text; p && *p; ++p)
        mUnits += char16_t(uint8_t(*p));
}

void HostText::setText(HostText const& source, uint32_t position, uint32_t size)
{
    if (position >= source.mUnits.size()) {
        mUnits.clear();
        return;
    }
    mUnits = source.mUnits.substr(position, size);
}

uint32_t HostText::find(HostText const& search, uint32_t from) const
{
    if (from > mUnits.size())
        return kNotFound;
    size_t at = mUnits.find(search.mUnits, from);
    return at == std::u16string::npos ? kNotFound : uint32_t(at);
}

void HostText::deleteText(uint32_t position, uint32_t count)
{
    if (position >= mUnits.size())
        return;
    mUnits.erase(position, count);
}

std::string HostText::toUTF8() const
{
    std::string out;
    for (size_t i = 0; i < mUnits.size(); ++i) {
        uint32_t u = mUnits[i];
        if (isHighSurrogate(u) && i + 1 < mUnits.size() && isLowSurrogate(mUnits[i + 1])) {
            uint32_t low = mUnits[++i];
            appendUTF8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUTF8(out, kReplacementChar);
        } else {
            appendUTF8(out, u);
        }
    }
    return out;
}

HostText HostText::fromUTF8(std::string const& text)
{
    std::u16string units;
    size_t i = 0;
    while (i < text.size()) {
        uint8_t lead = uint8_t(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        bool ok = extra >= 0 && i + size_t(extra) < text.size();
        uint32_t c = extra <= 0 ? lead : (lead & (0x3F >> extra));
        for (int k = 1; ok && k <= extra; ++k) {
            uint8_t cont = uint8_t(text[i + size_t(k)]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            units += kReplacementChar;
            ++i;
            continue;
        }
        appendUTF16(units, isHighSurrogate(c) || isLowSurrogate(c) ? kReplacementChar : c);
        i += size_t(extra) + 1;
    }
    return HostText(units);
}

}  // namespace zkplatform
