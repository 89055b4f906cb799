#ifndef ZKPDFFONT_H
#define ZKPDFFONT_H

#include <memory>

#include "zkPDFFontABC.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// The font a PDF device asks for by name, encoding and embedding mode. It chooses its
// implementation once: a standard font for a standard key, else a TrueType font when a file
// gives its metrics, else the standard Helvetica of the requested style (and the name then
// reads "Helvetica"). It measures in thousandths of the em and writes the font's objects when
// the page resources ask: every descriptor first, then the dictionaries that cite them.
//
// Equality is the name and the implementation, never the object number: the resources keep
// one copy of each distinct font.
class zkPDFFont {
public:
    zkPDFFont();
    zkPDFFont(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, long embedMode);
    zkPDFFont(zkPDFFont const& other);
    zkPDFFont& operator=(zkPDFFont const& other);
    ~zkPDFFont();

    bool operator==(zkPDFFont const& other) const;
    bool operator!=(zkPDFFont const& other) const;

    long getObjectID() const { return mObjectID; }
    void setObjectID(long objectID) { mObjectID = objectID; }
    zkPDFFontName const& getFontName() const { return mName; }
    // Null only for a default-made handle.
    zkPDFFontABC const* getFont() const { return mFont.get(); }

    bool hasCharacterWidths() const;
    // The characters Windows-1252 places at 128 to 159 go to those codes; any other is its own.
    static unsigned long charToIndex(wchar_t c);
    double getCharacterWidth(wchar_t c) const;
    // In the size's unit: the widths' sum times size / 1000.
    double getStringWidth(zkString_v3 const& text, double size) const;
    double getUnderlinePosition() const;
    double getUnderlineThickness() const;

    void getData(zkStreamStringOut& out) const;
    bool doAttachFontDescriptor() const;
    void setFontDescriptorObjectID(long objectID);
    void getFontDescriptorData(zkStreamStringOut& out) const;
    // The embedded font program's object, written before the descriptor objects.
    bool doAttachFontFile() const;
    void setFontFileObjectID(long objectID);
    void getFontFileData(zkStreamStringOut& out) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    zkPDFFontName mName;
    std::unique_ptr<zkPDFFontABC> mFont;
};

} // namespace zkGRAPH

#endif
