#include "zkTextFont.h"

#include "zkConverter_MAC.h"
#include "zkLength.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextFont::zkTextFont()
    : zkTextFont(zkFontFamily(zkString_v3(kDefaultFontFamily)),
                 zkFontSize(zkLength(kDefaultFontSize, zkLength::kUnitNumber)), zkFontStyle())
{
}

zkTextFont::zkTextFont(zkFontFamily const& family, zkFontSize const& size,
                       zkFontStyle const& style)
    : mFontFamily(family), mFontSize(size), mFontStyle(style),
      mFontMetrics(family, size, style)
{
}

zkTextFont::zkTextFont(zkTextFont const& other) = default;

zkTextFont& zkTextFont::operator=(zkTextFont const& other) = default;

zkTextFont::~zkTextFont() = default;

double zkTextFont::getStringWidth(zkString_v3 const& text) const
{
    if (text.isEmpty())
        return 0.0;
    return zkConverter_MAC::createCTLine(mFontFamily, mFontSize, mFontStyle, text).width;
}

zkRect2D zkTextFont::getBounds(zkString_v3 const& text) const
{
    if (text.isEmpty())
        return zkRect2D();
    return zkRect2D(0.0, -mFontMetrics.getAscent(), getStringWidth(text),
                    mFontMetrics.getStringHeight());
}

void zkTextFont::getGlyphBounds(std::vector<zkString_v3> const& glyphs,
                                std::vector<zkRect2D>& bounds) const
{
    bounds.resize(glyphs.size());
    zkRect2D rect(0.0, -mFontMetrics.getAscent(), 0.0, mFontMetrics.getStringHeight());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        rect.setWidth(getStringWidth(glyphs[i]));
        bounds[i] = rect;
    }
}

zkString_v3 zkTextFont::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tChar", "kDefaultFontFamily[]", kDefaultFontFamily);
        writer.addConstant(out, "tReal", "kDefaultFontSize    ", kDefaultFontSize);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mFontFamily.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontSize.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontStyle.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontMetrics.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
