#ifndef ZK_OBJ_TEXT_SPAN_H
#define ZK_OBJ_TEXT_SPAN_H


#include "zkObj_ABC.h"
#include "zkString_v3.h"
#include "zkTextFontParts.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;

// A run of text with one font, the unit of content of text blocks and tables. Each font
// part the span does not set comes from its element. The span measures itself through the
// font metrics on the first request and keeps the measures, which its copies share.
class zkObjTextSpan : public zkObj_ABC {
public:
    // From a character-data node (its value) or a "text_span" element.
    zkObjTextSpan(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    // Copies own clones of the font parts and carry the measures.
    zkObjTextSpan(zkObjTextSpan const& other);
    zkObjTextSpan& operator=(zkObjTextSpan const& other);
    ~zkObjTextSpan() override;

    zkObjTextSpan* clone() const override;
    long getClassID() const override { return kTextSpan; }

    // "font", "size", "style"; the text is every piece of character data in document order,
    // that of nested spans included (their fonts are not kept).
    void setUp(zkXMLNode const& node);

    zkString_v3 const& getText() const { return mText; }
    // The span's own part, else its element's; kNullPointer without either.
    zkFontFamily getFontFamily() const;
    zkFontSize getFontSize() const;
    zkFontStyle getFontStyle() const;

    // An empty span measures 0 and asks for no font. A failed measurement leaves the
    // measures to be taken again on the next request.
    void calculateMetrics() const;
    double getAscent() const;
    double getDescent() const;
    double getLeading() const;
    double getLineHeight() const;
    double getStringHeight() const;
    double getStringWidth() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void measure() const;

    zkTextFontParts mFont;
    zkString_v3 mText;
    mutable bool mDoRecalcMetrics;
    mutable double mAscent;
    mutable double mDescent;
    mutable double mLeading;
    mutable double mLineHeight;
    mutable double mStringHeight;
    mutable double mStringWidth;
};

} // namespace zkGRAPH

#endif
