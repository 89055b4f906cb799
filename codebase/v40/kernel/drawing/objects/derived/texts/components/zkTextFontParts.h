#ifndef ZK_TEXT_FONT_PARTS_H
#define ZK_TEXT_FONT_PARTS_H

#include <memory>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;
class zkObj_ABC;
class zkSerialize;
class zkSettings;
class zkStreamStringOut;
class zkXMLAttributes;

// The font family, size and style a text element or span may set, each owned and absent
// until set; copies own clones of them.
class zkTextFontParts {
public:
    zkTextFontParts();
    zkTextFontParts(zkTextFontParts const& other);
    zkTextFontParts& operator=(zkTextFontParts const& other);
    ~zkTextFontParts();

    // Attribute index of "font", "size" or "style" replaces that part; answers whether it
    // was one of them.
    bool setUp(zkSettings const& settings, zkXMLAttributes const& attributes, unsigned long index);

    void setFamily(zkFontFamily const& family);
    void setSize(zkFontSize const& size);
    void setStyle(zkFontStyle const& style);

    // None when unset.
    zkFontFamily const* getFamily() const { return mFontFamily.get(); }
    zkFontSize const* getSize() const { return mFontSize.get(); }
    zkFontStyle const* getStyle() const { return mFontStyle.get(); }

    // The part set here, else the one of the text element that holds the owner, else the
    // text settings' default: an owner held by no text element has no font to ask.
    // kNullPointer, named after the getter and located in the given file, when the owner has
    // no parent.
    zkFontFamily resolveFamily(zkObj_ABC const& owner, char const* file) const;
    zkFontSize resolveSize(zkObj_ABC const& owner, char const* file) const;
    zkFontStyle resolveStyle(zkObj_ABC const& owner, char const* file) const;

    // The family a markup "font" names: its comma-separated names in order, then the text
    // settings' families as the last choices.
    static zkFontFamily createFamily(zkSettings const& settings, zkString_v3 const& text);
    // What the text settings give a text that names no font.
    static zkFontFamily defaultFamily(zkSettings const& settings);
    static zkFontSize defaultSize(zkSettings const& settings);
    static zkFontStyle defaultStyle(zkSettings const& settings);

    // The three parts' dumps one level deeper, or their null entries.
    void serialize(zkSerialize const& writer, zkStreamStringOut& out, long target, long what,
                   long levels, long indent, zkString_v3 const& path) const;

private:
    std::unique_ptr<zkFontFamily> mFontFamily;
    std::unique_ptr<zkFontSize> mFontSize;
    std::unique_ptr<zkFontStyle> mFontStyle;
};

} // namespace zkGRAPH

#endif
