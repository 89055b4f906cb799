#include "zkConverter_MAC.h"

#include <optional>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"

namespace zkGRAPH {

std::string zkConverter_MAC::toUTF8(zkString_v3 const& text)
{
    std::vector<unsigned char> const& bytes = text.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

zkplatform::FontHandle zkConverter_MAC::createCTFont(zkFontFamily const& family,
                                                     zkFontSize const& size,
                                                     zkFontStyle const& style)
{
    double const points = size.getSize();
    std::optional<zkplatform::FontHandle> font;
    for (zkString_v3 const& name : family.getFamilies()) {
        font = zkplatform::findFamily(toUTF8(name), points);
        if (font)
            break;
    }
    if (!font)
        return zkplatform::systemFont(points);
    bool const bold = style.isBold();
    bool const italic = style.isItalic();
    if (!bold && !italic)
        return *font;
    std::optional<zkplatform::FontHandle> styled = zkplatform::withTraits(**font, bold, italic);
    if (!styled && bold && italic) {
        styled = zkplatform::withTraits(**font, true, false);
        if (!styled)
            styled = zkplatform::withTraits(**font, false, true);
    }
    return styled ? *styled : *font;
}

zkplatform::LineMeasure zkConverter_MAC::createCTLine(zkFontFamily const& family,
                                                      zkFontSize const& size,
                                                      zkFontStyle const& style,
                                                      zkString_v3 const& text)
{
    zkplatform::FontHandle const font = createCTFont(family, size, style);
    std::optional<zkplatform::LineMeasure> const line =
        zkplatform::measureLine(*font, toUTF8(text));
    if (!line)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "createCTLine", __FILE__,
                          zkDictionary());
    return *line;
}

} // namespace zkGRAPH
