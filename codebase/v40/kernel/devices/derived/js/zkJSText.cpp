/*
 * Turns a text run into canvas font values and fillText or strokeText calls. The line methods take
 * the string and start point of a whole line, while the glyph methods place one glyph at its own
 * position. All four hand over to one helper, so fill and stroke differ only in the name of the
 * call. The results carry no context name and no semicolon, and indexes are passed on to the run
 * unchecked.
 */
#include "zkJSText.h"

#include <vector>

#include "zkJSFormat.h"
#include "zkPoint2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextRun.h"

namespace zkGRAPH {

namespace {

// The result has the form fillText("text",x,y), with the point rounded like other coordinates.
std::string call(char const* name, zkString_v3 const& text, zkPoint2D const& at)
{
    return std::string(name) + "(\"" + text.getAsDOMString() + "\"," + zkJSFormat::toString(at) +
           ")";
}

} // namespace

std::string zkJSText::getFont(zkTextRun const& run)
{
    zkTextFont const& font = run.getFont();
    std::wstring text;
    if (font.getFontStyle().isBold())
        text += L"bold ";
    if (font.getFontStyle().isItalic())
        text += L"italic ";
    std::string const size = zkJSFormat::toString(font.getFontSize().getSize());
    // Size digits are plain ASCII, so widening them character by character is exact. A bold italic
    // run of size 12 starts "bold italic 12px ".
    text += std::wstring(size.begin(), size.end()) + L"px " +
            font.getFontFamily().getFamiliesAsCSS().getWStringSTL();
    // The whole font text is escaped, because family names may carry double quotes of their own
    // that would end the script string early. The escaped text then becomes UTF-8 bytes.
    std::vector<unsigned char> const bytes =
        zkString_v3(zkJSFormat::toStringLiteral(text)).getUTF8();
    return "\"" + std::string(bytes.begin(), bytes.end()) + "\"";
}

std::string zkJSText::getTextFill(zkTextRun const& run, unsigned long lineIndex)
{
    return call("fillText", run.getOutString(lineIndex), run.getStartPoint(lineIndex));
}

std::string zkJSText::getTextStroke(zkTextRun const& run, unsigned long lineIndex)
{
    return call("strokeText", run.getOutString(lineIndex), run.getStartPoint(lineIndex));
}

std::string zkJSText::getGlyphFill(zkTextRun const& run, unsigned long lineIndex,
                                   unsigned long glyphIndex)
{
    zkTextGlyphs const& glyphs = run.getGlyphLine(lineIndex);
    return call("fillText", glyphs.getGlyph(glyphIndex), glyphs.getPosition(glyphIndex));
}

std::string zkJSText::getGlyphStroke(zkTextRun const& run, unsigned long lineIndex,
                                     unsigned long glyphIndex)
{
    zkTextGlyphs const& glyphs = run.getGlyphLine(lineIndex);
    return call("strokeText", glyphs.getGlyph(glyphIndex), glyphs.getPosition(glyphIndex));
}

zkString_v3 zkJSText::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    // The class has no fields, so the dump is just an opened and closed class.
    writer.addOpenClass(out, path, "zkJSText");
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
