/*
 * Answers the font service's questions through zkplatform: family names, font ids, styles, metrics
 * and line bounds. createStyle wraps the platform's style in a private Style subclass, and
 * getMetrics and measureLine unwrap it again through getTextStyle. Platform statuses are returned
 * as they come, and results are written out on success only.
 */
#include "zkFontServiceText_OLD.h"

#include <zkplatform/classicfont.h>
#include <zkplatform/fontcatalog.h>
#include <zkplatform/textstatus.h>

namespace {

// Being a type of its own lets getTextStyle tell this service's styles from those of another.
class TextLayerStyle : public zkFontService_OLD::Style {
public:
    zkplatform::TextStyle mStyle;
};

} // namespace

bool zkFontServiceText_OLD::keepsResolvedFonts() const { return true; }

bool zkFontServiceText_OLD::familyExists(const std::string& utf8Name) const
{
    return zkplatform::isFamilyAvailable(utf8Name);
}

std::string zkFontServiceText_OLD::systemFamily() const
{
    return zkplatform::systemFamilyName();
}

std::string zkFontServiceText_OLD::applicationFamily() const
{
    return zkplatform::applicationFamilyName();
}

std::uint32_t zkFontServiceText_OLD::lookupFontId(const std::string& utf8Name) const
{
    // An id of 0 means not found, so the application family is tried next; 0 comes back when that
    // fails too.
    if (std::uint32_t const id = zkplatform::findFontId(utf8Name))
        return id;
    std::string const fallback = applicationFamily();
    return fallback.empty() ? 0 : zkplatform::findFontId(fallback);
}

int zkFontServiceText_OLD::createStyle(std::uint32_t fontId, float size, const Color* color,
                                       short styleBits, std::unique_ptr<Style>& style) const
{
    auto made = std::make_unique<TextLayerStyle>();
    // Without a colour, the default TextColor goes to the platform call.
    zkplatform::TextColor textColor;
    if (color)
        textColor = {color->red, color->green, color->blue, color->alpha};
    int const status =
        zkplatform::createTextStyle(fontId, size, &textColor, styleBits, made->mStyle);
    // On failure the caller's style pointer keeps what it held.
    if (status == zkplatform::kTextOK)
        style = std::move(made);
    return status;
}

int zkFontServiceText_OLD::getMetrics(const Style& style, float* ascent, float* descent,
                                      float* leading) const
{
    // A style made by another service yields null here and is refused with kParamErr, leaving the
    // three outputs untouched.
    const zkplatform::TextStyle* textStyle = getTextStyle(&style);
    if (!textStyle)
        return kParamErr;
    zkplatform::FontMetrics metrics;
    int const status = zkplatform::styleMetrics(*textStyle, metrics);
    if (status == zkplatform::kTextOK) {
        *ascent = float(metrics.ascent);
        *descent = float(metrics.descent);
        *leading = float(metrics.leading);
    }
    return status;
}

int zkFontServiceText_OLD::measureLine(const Style* style, const char16_t* text,
                                       std::size_t offset, std::size_t length, std::size_t total,
                                       LineBounds& bounds) const
{
    zkplatform::LineBounds measured;
    // A null or foreign style reaches the platform call as a null pointer, and the status it
    // returns decides.
    int const status =
        zkplatform::measureStyledLine(getTextStyle(style), text, offset, length, total, measured);
    if (status != zkplatform::kTextOK)
        return status;
    bounds.left = measured.bounds.left;
    bounds.top = measured.bounds.top;
    bounds.right = measured.bounds.right;
    bounds.bottom = measured.bounds.bottom;
    // The image box is stored in the order left, top, right, bottom.
    bounds.image[0] = measured.image.left;
    bounds.image[1] = measured.image.top;
    bounds.image[2] = measured.image.right;
    bounds.image[3] = measured.image.bottom;
    return status;
}

const zkplatform::TextStyle* zkFontServiceText_OLD::getTextStyle(const Style* style)
{
    // The cast is checked at run time, so null and styles of other classes both give null.
    auto const* own = dynamic_cast<const TextLayerStyle*>(style);
    return own ? &own->mStyle : nullptr;
}
