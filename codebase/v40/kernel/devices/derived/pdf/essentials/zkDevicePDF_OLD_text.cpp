// Text of the old-interface PDF device: fonts as PDF font resources, lines hanging from the
// top of the bounds with their alignment and rotation, underlines from the PDF font's metrics,
// and gradient text painted through the clip of its glyph outlines.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkDevicePDF_OLD.h"
#include "zkFont_OLD.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkPDFFont.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkPDFFormat.h"
#include "zkPaint_OLD.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkText_OLD.h"
#include "zkTransform2D.h"

using zkGRAPH::zkPDFFormat;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkString_v3;

namespace {

void trace(unsigned long line, char const* message)
{
    zkLogFile::trace(line, "drawText2D", __FILE__, zkString_v3(message));
}

std::string operand(double value) { return zkPDFFormat::toString(value).getStringSTL(); }

std::string pointOperands(double x, double y)
{
    return zkPDFFormat::toString(x, y).getStringSTL();
}

// The four floats are left, top, right and bottom, not a width and height: {10, 20, 110, 60}
// becomes a box at (10, 20), 100 wide and 40 high. Null bounds give a default rectangle instead of
// an error.
zkRect2D textRect(const float* bounds)
{
    if (!bounds)
        return zkRect2D();
    return zkRect2D(bounds[0], bounds[1], double(bounds[2]) - bounds[0],
                    double(bounds[3]) - bounds[1]);
}

// The text matrix of a call: glyphs upright on the downward page, the origin on the first
// baseline, turned by the angle about the centre of the text rectangle.
struct TextMatrix {
    // The -1 turns the glyphs' upward axis against the downward page; f puts text height 0 on the
    // first baseline. The origin's x stays 0 because each line supplies its full x itself.
    double a = 1, b = 0, c = 0, d = -1, e = 0, f = 0;

    TextMatrix(const zkDevicePDF_OLD& device, const zkRect2D& rect, double base, float angle)
        : f(base)
    {
        // When the device sees no rotation to do, the upright defaults above stand and no
        // trigonometry is involved.
        if (!device.doRotate(angle))
            return;
        double const cs = std::cos(angle), sn = std::sin(angle);
        double const mx = rect.getMidX(), my = rect.getMidY();
        a = cs;
        b = sn;
        c = sn;
        d = -cs;
        // The image of the point (0, base) under a turn about the rectangle's centre. For centre
        // (50, 20), base 12 and a quarter turn, cs is 0 and sn is 1, which gives e = 50 + 8 = 58
        // and f = 20 - 50 = -30.
        e = (1.0 - cs) * mx + sn * (my - base);
        f = my - sn * mx - cs * (my - base);
    }
    std::string numbers() const
    {
        return operand(a) + " " + operand(b) + " " + operand(c) + " " + operand(d) + " " +
               operand(e) + " " + operand(f);
    }
    // Gives the page position of a point in text space, for paths drawn outside a text object.
    // Unrotated with base 31, the point (10, -14) lands at (10, 45), one line of height 14 further
    // down.
    zkPoint2D map(double u, double v) const { return zkPoint2D(a * u + c * v + e, b * u + d * v + f); }
};

// The lines of a text, cut at every U+000D; the piece after the last one is a line too.
std::vector<std::wstring> lines(const std::wstring& text)
{
    // Empty pieces are kept, since callers step down once for each entry: A, two U+000D and B give
    // three lines, the middle one empty. An empty text gives one empty line.
    std::vector<std::wstring> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t const end = text.find(wchar_t(13), start);
        out.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return out;
        start = end + 1;
    }
}

double lineX(zkFont_OLD* font, const std::wstring& line, const zkRect2D& rect, short hAlignment)
{
    if (hAlignment == zkText_OLD::kHLeft)
        return rect.getLeft();
    if (hAlignment == zkText_OLD::kHRight)
        return rect.getRight() - font->getWidth(line);
    return rect.getMidX() - 0.5 * font->getWidth(line);
}

// Opens a text object and leaves it open: the caller adds the strings to show and the closing ET.
// Td follows Tm, so x and y are measured in the turned text space and a rotated text keeps its
// line spacing.
std::string textObject(const TextMatrix& tm, char const* mode, const zkString_v3& fontName,
                       float size, double x, double y)
{
    return "BT " + tm.numbers() + " Tm " + mode + fontName.getStringSTL() + " " + operand(size) +
           " Tf " + pointOperands(x, y) + " Td ";
}

} // namespace

// Registers the font with the resources and returns the name it is known by there. That name is
// what the Tf operator and the later metric lookups use, so this runs before either.
zkString_v3 zkDevicePDF_OLD::setUpFont(zkFont_OLD* font)
{
    zkGRAPH::zkPDFFontName const name(zkString_v3(font->getFontFamily()), font->isBold(),
                                      font->isItalic());
    zkGRAPH::zkPDFFont const pdfFont(name, zkGRAPH::zkPDFFontEncoding(), font->getEmbedPDFFontFlag());
    return mResources.add(pdfFont);
}

float zkDevicePDF_OLD::getPDFStringWidth(const std::wstring& text, const zkString_v3& fontName,
                                         float size) const
{
    if (text.empty())
        return 0.0f;
    zkGRAPH::zkPDFFont const& font = mResources.getFont(fontName);
    long sum = 0;
    // The sum is a whole number and loses its fraction after each character: widths 333.5 and
    // 333.5 add up to 666, which at size 12 makes 7.992.
    for (wchar_t const c : text)
        sum = long(double(sum) + font.getCharacterWidth(c));
    return float(double(size) * 0.001 * double(sum));
}

// Fills box with left edge, upper edge, width and thickness, in text space where y grows upward.
// Font metrics are thousandths of the size: position -100 and thickness 50 at size 12 put the bar
// 1.2 below the baseline and make it 0.6 thick.
void zkDevicePDF_OLD::underlineBox(const std::wstring& text, zkFont_OLD* font, float x, float y,
                                   const zkString_v3& fontName, float* box) const
{
    zkGRAPH::zkPDFFont const& pdfFont = mResources.getFont(fontName);
    float const s = font->getSize();
    double const k = double(s) * 0.001;
    box[0] = x;
    box[1] = float(double(y) + k * pdfFont.getUnderlinePosition());
    // Prefers the widths of the PDF font, which govern how far the shown glyphs advance; a font
    // without them falls back on the layout font's measure.
    box[2] = pdfFont.hasCharacterWidths() ? getPDFStringWidth(text, fontName, s) : font->getWidth(text);
    box[3] = float(pdfFont.getUnderlineThickness() * k);
}

zkString_v3 zkDevicePDF_OLD::underlineText(const std::wstring& text, zkFont_OLD* font, float x,
                                           float y, const zkString_v3& fontName) const
{
    float box[4];
    underlineBox(text, font, x, y, fontName, box);
    // The negative height lets the rectangle hang down from the underline position. The operands
    // are in text space, so the caller has to put the text matrix in force first.
    return zkString_v3(pointOperands(box[0], box[1]) + " " + operand(box[2]) + " " +
                       operand(-double(box[3])) + " re f ");
}

void zkDevicePDF_OLD::drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                                 const float* bounds, short hAlignment, short vAlignment,
                                 float angle, float /*xAnchor*/, float /*yAnchor*/)
{
    trace(__LINE__, "[zkDevicePDF_OLD::drawText2D] START:");
    // Tested before the font, as the gradient path makes its own check for a null font.
    if (paint && (paint->getID() == zkPaint_OLD::kLinearGradient ||
                  paint->getID() == zkPaint_OLD::kRadialGradient)) {
        drawGradientText2D(text, font, paint, bounds, hAlignment, vAlignment, angle);
        return;
    }
    if (!font)
        return;
    zkRect2D const rect = textRect(bounds);
    double const lh = font->getLineHeight();
    // Baseline of the first line, counted from the top: top 20, line height 14 and descent 3 give
    // 31. The vertical alignment has no part in it.
    double const base = rect.getTop() + lh - font->getDescent();
    float const size = font->getSize();
    TextMatrix const tm(*this, rect, base, angle);
    // Text keeps to the device clip, as on the CoreGraphics device.
    mPage.writeSaveGraphicsState();
    writeClippingPath();
    trace(__LINE__, "[zkDevicePDF_OLD::drawText2D] zkString_v3 pdfFontName = setUpFont(font) BEFORE:");
    zkString_v3 const fontName = setUpFont(font);
    trace(__LINE__, "[zkDevicePDF_OLD::drawText2D] zkString_v3 pdfFontName = setUpFont(font) AFTER");
    std::string out;
    // The cast below relies on this identifier. A null paint takes the other branch and draws
    // black.
    if (paint && paint->getID() == zkPaint_OLD::kBasic) {
        auto* basic = static_cast<zkBasicPaint*>(paint);
        bool const opaque = basic->isOpaque();
        double const alpha = basic->getAlphaFactor();
        // Colour and constant alpha are set once and hold for all lines and underlines, until the
        // graphics state is restored at the end.
        out += getFillColor(basic).getStringSTL();
        if (!opaque)
            out += addFillAlpha(alpha).getStringSTL() + " gs ";
        out += getStrokeColor(basic).getStringSTL();
        if (!opaque)
            out += addStrokeAlpha(alpha).getStringSTL() + " gs ";
    } else {
        // Textures and unknown paints draw black, as the CoreGraphics device draws them.
        out += "0 g ";
    }
    // Offset from the first baseline in text space, so it falls: with line height 14 the lines
    // stand at 0, -14 and -28.
    double y = 0.0;
    for (std::wstring const& line : lines(text)) {
        if (!line.empty()) {
            double const x = lineX(font, line, rect, hAlignment);
            out += textObject(tm, "", fontName, size, x, y) +
                   zkPDFFormat::toHexCode(zkString_v3(line)).getStringSTL() + " Tj ET ";
            // The underline is a path and ignores Tm, so the same matrix is applied with cm. The q
            // and Q around it keep that matrix from adding to the one of the next line.
            if (font->isUnderline())
                out += "q " + tm.numbers() + " cm " +
                       underlineText(line, font, float(x), float(y), fontName).getStringSTL() + "Q ";
        }
        // Stepped for empty lines too, so a blank line in the text leaves its gap.
        y -= lh;
    }
    mPage.write(zkString_v3(out));
    mPage.writeRestoreGraphicsState();
    trace(__LINE__, "[zkDevicePDF_OLD::drawText2D] END:");
}

void zkDevicePDF_OLD::drawText2D(const std::wstring& /*text*/, zkFont_OLD* /*font*/,
                                 zkShadow_OLD* /*shadow*/, const float* /*bounds*/,
                                 short /*hAlignment*/, short /*vAlignment*/, float /*angle*/,
                                 float /*xAnchor*/, float /*yAnchor*/)
{
}

// Works line by line: the glyph outlines become the clip, then the gradient is painted over the
// area of the whole text. The gradient is set up once, so it runs on across the lines instead of
// starting anew in each.
void zkDevicePDF_OLD::drawGradientText2D(const std::wstring& text, zkFont_OLD* font,
                                         zkPaint_OLD* paint, const float* bounds,
                                         short hAlignment, short /*vAlignment*/, float angle)
{
    if (!font)
        return;
    zkRect2D const rect = textRect(bounds);
    double const lh = font->getLineHeight();
    double const descent = font->getDescent();
    double const base = rect.getTop() + lh - descent;
    double const rise = double(font->getLeading()) + descent;
    float const size = font->getSize();
    TextMatrix const tm(*this, rect, base, angle);
    zkString_v3 const fontName = setUpFont(font);
    // The bounds reach up by leading and descent, over the first line's ascenders.
    std::vector<zkPoint2D> corners = {zkPoint2D(rect.getLeft(), rect.getBottom()),
                                      zkPoint2D(rect.getLeft(), rect.getTop() - rise),
                                      zkPoint2D(rect.getRight(), rect.getTop() - rise),
                                      zkPoint2D(rect.getRight(), rect.getBottom())};
    zkString_v3 fill;
    if (!doRotate(angle)) {
        fill = setUpTextGradient(paint, rect);
    } else {
        zkGRAPH::zkTransform2D turn;
        // The same centre and angle as in TextMatrix, so the painted area turns together with the
        // glyphs it has to cover.
        turn.rotate(angle, rect.getMidX(), rect.getMidY());
        for (zkPoint2D& p : corners)
            p = turn.transform(p);
        if (paint->getID() == zkPaint_OLD::kLinearGradient) {
            // Upright box around the turned corners: an area 100 wide and 40 high becomes 40 wide
            // and 100 high after a quarter turn.
            double l = corners[0].getX(), r = l, t = corners[0].getY(), b = t;
            for (zkPoint2D const& p : corners) {
                l = std::min(l, p.getX());
                r = std::max(r, p.getX());
                t = std::min(t, p.getY());
                b = std::max(b, p.getY());
            }
            zkRect2D const box(l, t, r - l, b - t);
            // A copy takes the added angle and the new offsets, so the caller's gradient is
            // unchanged and repeated drawing does not turn it further.
            zkLinearGradient turned(static_cast<zkLinearGradient*>(paint));
            turned.setAngle(turned.getAngle() + angle);
            turned.adjustOffsets(corners, box);
            fill = setUpTextGradient(&turned, box);
        } else {
            // A gradient that is not linear keeps the unturned rectangle; only the area painted
            // with it is rotated.
            fill = setUpTextGradient(paint, rect);
        }
    }
    std::string area;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += zkPDFFormat::toString(corners[i]).getStringSTL() + (i == 0 ? " m " : " l ");
    area += "h ";
    // A shading paints the clip itself; without a gradient the area is only ended.
    std::string const fillText = fill.getStringSTL();
    // Chosen by how the set-up string ends: an empty one gives n, one ending in the sh operator
    // needs nothing more, and any other is taken as a fill setting and gets f*.
    std::string const paintOp = fill.isEmpty() ? "n "
                                : fillText.size() >= 3 && fillText.compare(fillText.size() - 3, 3, "sh ") == 0
                                    ? ""
                                    : "f* ";
    std::string const painted = area + fillText + paintOp;
    double y = 0.0;
    for (std::wstring const& line : lines(text)) {
        if (!line.empty()) {
            double const x = lineX(font, line, rect, hAlignment);
            // Text mode 7 shows nothing and collects the glyph outlines for clipping; the clip
            // takes effect at ET, so the painted area has to come after it.
            std::string out = textObject(tm, "7 Tr ", fontName, size, x, y);
            // Each character gets a Tj of its own; a Tj goes on where the previous one stopped, so
            // the line needs no further positioning.
            for (wchar_t const c : line)
                out += zkPDFFormat::toHexCode(zkString_v3(std::wstring(1, c))).getStringSTL() + " Tj ";
            out += "ET " + painted;
            // Clips only ever narrow. Without a block for each line, the second line would be cut
            // to the outlines of the first and vanish.
            mPage.writeSaveGraphicsState();
            writeClippingPath();
            mPage.write(zkString_v3(out));
            mPage.writeRestoreGraphicsState();
            // The underline takes the gradient too: its own block, clipped to the bar.
            if (font->isUnderline()) {
                float box[4];
                underlineBox(line, font, float(x), float(y), fontName, box);
                std::string bar;
                // Corners of the bar in order around it. For x 10, width 40, position -1.2 and
                // thickness 0.6, u runs 10, 50, 50, 10 and v runs -1.2, -1.2, -1.8, -1.8.
                double const us[4] = {box[0], box[0] + double(box[2]), box[0] + double(box[2]), box[0]};
                double const vs[4] = {box[1], box[1], box[1] - double(box[3]), box[1] - double(box[3])};
                // No cm is written here, so the corners are mapped to the page by hand; the
                // gradient's area is in page coordinates already and must not be turned twice.
                for (int i = 0; i < 4; ++i)
                    bar += zkPDFFormat::toString(tm.map(us[i], vs[i])).getStringSTL() + (i == 0 ? " m " : " l ");
                mPage.writeSaveGraphicsState();
                writeClippingPath();
                // W n makes the bar the clip and ends its path without painting, so the area that
                // follows starts a path of its own.
                mPage.write(zkString_v3(bar + "h W n " + painted));
                mPage.writeRestoreGraphicsState();
            }
        }
        y -= lh;
    }
}
