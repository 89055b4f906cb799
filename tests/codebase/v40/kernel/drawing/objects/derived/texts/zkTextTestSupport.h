#ifndef ZK_TEXT_TEST_SUPPORT_H
#define ZK_TEXT_TEST_SUPPORT_H

#include <string>
#include <vector>

#include "zkFontFamily.h"
#include "zkFontMetrics.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkLength.h"
#include "zkObjGroup.h"
#include "zkObjTextBlock.h"
#include "zkObjTextTable.h"
#include "zkSerialize.h"

#include "../../zkObjectTestSupport.h"

// What the text tests share: dumps of the variables, and the font metrics a span's measures
// are compared with.
namespace zkTextTest {

template <class Object>
std::string dumpOf(Object const& object)
{
    return object.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                            zkGRAPH::zkSerialize::kAddVariablesOnly, -1, 0, "")
        .getStringSTL();
}

// An owner for elements under test: a drawing object that is no text element, so that
// fonts not set come from the text settings.
inline zkGRAPH::zkObj_ABC const* owner()
{
    static zkObjectTest::Drawing drawing("<group/>");
    static std::unique_ptr<zkGRAPH::zkObjGroup> const group =
        drawing.build<zkGRAPH::zkObjGroup>(0);
    return group.get();
}

inline zkGRAPH::zkFontMetrics metricsOf(char const* family, double size, char const* style)
{
    return zkGRAPH::zkFontMetrics(zkGRAPH::zkFontFamily(zkGRAPH::zkString_v3(family)),
                                  zkGRAPH::zkFontSize(zkGRAPH::zkLength(size, 1)),
                                  zkGRAPH::zkFontStyle(zkGRAPH::zkString_v3(style)));
}

// The first family name a font family asks for.
inline std::string firstFamilyOf(zkGRAPH::zkFontFamily const& family)
{
    return family.getFamilies().empty() ? std::string()
                                         : family.getFamilies().front().getStringSTL();
}

// The class of every element and the texts of its spans: "block(a|b)table(c)".
inline std::string contentOf(std::vector<zkGRAPH::zkObjTextElement_ABC*> const& elements)
{
    std::string content;
    for (zkGRAPH::zkObjTextElement_ABC const* element : elements) {
        bool const isBlock = element->getClassID() == zkGRAPH::zkObj_ABC::kTextBlock;
        std::vector<zkGRAPH::zkObjTextSpan> const& spans =
            isBlock ? static_cast<zkGRAPH::zkObjTextBlock const*>(element)->getSpans()
                    : static_cast<zkGRAPH::zkObjTextTable const*>(element)->getSpans();
        content += isBlock ? "block(" : "table(";
        for (std::size_t i = 0; i < spans.size(); ++i)
            content += (i ? "|" : "") + spans[i].getText().getStringSTL();
        content += ")";
    }
    return content;
}

} // namespace zkTextTest

#endif
