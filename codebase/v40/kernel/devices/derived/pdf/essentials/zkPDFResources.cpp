/*
 * Registers the objects that a page refers to under short names, and at close turns them into
 * numbered file objects and dictionary lines. Adding searches the map of that kind for an equal
 * object before it makes a new name. The data writers append the objects to the file's bytes and
 * store each number in its object; the dictionary getters list just the objects that have a
 * number, so they must run after the writers. Colour spaces must be written before shadings, and
 * images before tiling patterns, because the later object cites the earlier one's number.
 */
#include "zkPDFResources.h"

#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFColorSpacePattern.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFResourcesSourceName = "zkPDFResources";

// Answers the name of an equal object already held, or stores a copy under a new name. Entries are
// never erased, so the map's size plus one is a free number: with /F1 and /F2 held, a new font
// becomes /F3. The search walks the whole map with the object's own operator==, since the map is
// ordered by name and not by content.
template <typename Object>
zkString_v3 addTo(std::map<zkString_v3, Object>& map, char const* prefix, Object const& object)
{
    for (auto const& entry : map) {
        if (entry.second == object)
            return entry.first;
    }
    zkStreamStringOut name;
    name << prefix << static_cast<unsigned long>(map.size() + 1);
    zkString_v3 const key = name.getString();
    map.emplace(key, object);
    return key;
}

// The entries of one map that were written, as " /Name N 0 R".
template <typename Object>
void listEntries(zkStreamStringOut& out, std::map<zkString_v3, Object> const& map)
{
    for (auto const& entry : map) {
        // An object that no writer has numbered, such as a shading skipped because its colour
        // space is missing, must not be listed, or the reference would lead to no object.
        if (entry.second.getObjectID() != zkPDFConstants::kUndefined)
            out << " " << entry.first << " " << entry.second.getObjectID() << " 0 R";
    }
}

// Empty entries give no line at all, not even the key. Each entry brings its own leading blank, so
// the single entry " /F1 7 0 R" under /Font becomes "/Font << /F1 7 0 R >>" and the line end.
zkString_v3 dictionaryLine(char const* key, zkStreamStringOut const& entries)
{
    if (entries.getSize() == 0)
        return zkString_v3();
    zkStreamStringOut out;
    out << key << " <<" << entries.getString() << " >>" << zkPDFConstants::kEndOfLine;
    return out.getString();
}

// Appends one numbered object whose body the callback writes (into the text or straight into
// the bytes) and answers its number.
template <typename Body>
long writeObject(zkPDFResources::Bytes& bytes, zkPDFResources::Offsets& offsets, Body body)
{
    // The last offset in the list is already this object's own, so the length is its number: with
    // five offsets held, the fifth marks the place where object 5 starts.
    long const number = static_cast<long>(offsets.size());
    zkStreamStringOut head;
    head << number << " 0 obj" << zkPDFConstants::kEndOfLine;
    std::string const open = head.getBuffer()->str();
    bytes.insert(bytes.end(), open.begin(), open.end());
    body(bytes);
    // The line end in front keeps endobj apart from a body that does not end its own last line.
    std::string const close = std::string(zkPDFConstants::kEndOfLine) + "endobj" +
                              zkPDFConstants::kEndOfLine;
    bytes.insert(bytes.end(), close.begin(), close.end());
    return number;
}

void appendText(zkPDFResources::Bytes& bytes, zkStreamStringOut const& text)
{
    // The text is taken as a std::string with its length, so zero bytes inside it are kept.
    std::string const s = text.getBuffer()->str();
    bytes.insert(bytes.end(), s.begin(), s.end());
}

// The writers' frame: nothing without offsets; afterwards the list ends with the offset of
// the next free object.
struct WriterFrame {
    zkPDFResources::Bytes& bytes;
    zkPDFResources::Offsets& offsets;
    // The file offset at which the writer began, and the size of bytes at that moment.
    unsigned long start;
    std::size_t startSize;
    // Call once after each object. What the writer has added so far is put on top of its starting
    // offset, so bytes need not begin at the start of the file: start 1000, startSize 200 and a
    // size of 350 now give 1150.
    void next() { offsets.push_back(start + (bytes.size() - startSize)); }
};
} // namespace

zkString_v3 zkPDFResources::add(zkPDFColorSpace const& space) { return addTo(mColorSpaces, "/Cs", space); }
zkString_v3 zkPDFResources::add(zkPDFExtGState const& state) { return addTo(mExtGStates, "/Gs", state); }

// Each space goes through add, so one that equals a held space answers the old name and makes no
// second entry.
zkString_v3 zkPDFResources::addColorSpace(long kind)
{
    switch (kind) {
    case zkPDFColorSpaceABC::kDeviceGray:
        return add(zkPDFColorSpace(zkPDFColorSpaceDeviceGray(false)));
    case zkPDFColorSpaceABC::kDeviceRGB:
        return add(zkPDFColorSpace(zkPDFColorSpaceDeviceRGB(false)));
    case zkPDFColorSpaceABC::kDeviceCMYK:
        return add(zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK(false)));
    case zkPDFColorSpaceABC::kIndexed:
        return add(zkPDFColorSpace(zkPDFColorSpaceIndexed()));
    case zkPDFColorSpaceABC::kPattern:
        return add(zkPDFColorSpace(zkPDFColorSpacePattern()));
    default:
        return zkString_v3();
    }
}

zkString_v3 zkPDFResources::addStrokeAlpha(double alpha)
{
    // The opacity enters the state as text, so two alphas are told apart by their formatted form
    // and not by the double.
    return add(zkPDFExtGState(zkString_v3("/CA"), zkPDFFormat::toString(alpha)));
}

zkString_v3 zkPDFResources::addFillAlpha(double alpha)
{
    return add(zkPDFExtGState(zkString_v3("/ca"), zkPDFFormat::toString(alpha)));
}
zkString_v3 zkPDFResources::add(zkPDFFont const& font) { return addTo(mFonts, "/F", font); }

zkPDFFont const& zkPDFResources::getFont(zkString_v3 const& name) const
{
    // One static handle serves every failed lookup, so the reference stays valid after the return.
    // A reference to a held font stays valid too while more fonts are added, because a std::map
    // does not move its entries.
    static zkPDFFont const kNoFont;
    auto const found = mFonts.find(name);
    return found == mFonts.end() ? kNoFont : found->second;
}

zkString_v3 zkPDFResources::add(zkPDFXObjectImage const& image) { return addTo(mXObjectImages, "/Im", image); }
zkString_v3 zkPDFResources::add(zkPDFXObjectForm const& form) { return addTo(mXObjectForms, "/Fm", form); }
zkString_v3 zkPDFResources::add(zkPDFXObjectPostScript const& postScript)
{
    return addTo(mXObjectPostScripts, "/Ps", postScript);
}
zkString_v3 zkPDFResources::add(zkPDFTilingPattern const& pattern)
{
    return addTo(mTilingPatterns, "/Pa", pattern);
}
zkString_v3 zkPDFResources::add(zkPDFShadingPattern const& shading)
{
    return addTo(mShadingPatterns, "/Sh", shading);
}

void zkPDFResources::setProcSets(long sets)
{
    // Each call replaces the former list instead of adding to it.
    mProcSets.clear();
    static char const* const kNames[] = {"/PDF", "/Text", "/ImageB", "/ImageC", "/ImageI"};
    // Bit n selects kNames[n], so the order of the names must follow the kProcSet values. A sum of
    // 5 has bits 0 and 2 set and gives /PDF and /ImageB; bits above the fifth are ignored.
    for (long bit = 0; bit < 5; ++bit) {
        if (sets & (1L << bit))
            mProcSets.emplace_back(kNames[bit]);
    }
}

zkString_v3 zkPDFResources::getProcSetArray() const
{
    if (mProcSets.empty())
        return zkString_v3();
    return "/ProcSet " + zkPDFFormat::toArray(mProcSets) + zkString_v3(zkPDFConstants::kEndOfLine);
}

zkString_v3 zkPDFResources::getColorSpaceDictionary() const
{
    zkStreamStringOut entries;
    listEntries(entries, mColorSpaces);
    return dictionaryLine("/ColorSpace", entries);
}

zkString_v3 zkPDFResources::getExtGStateDictionary() const
{
    zkStreamStringOut entries;
    listEntries(entries, mExtGStates);
    return dictionaryLine("/ExtGState", entries);
}

zkString_v3 zkPDFResources::getFontDictionary() const
{
    zkStreamStringOut entries;
    listEntries(entries, mFonts);
    return dictionaryLine("/Font", entries);
}

zkString_v3 zkPDFResources::getXObjectDictionary() const
{
    // Three maps share one dictionary; the prefixes /Im, /Fm and /Ps keep their names from
    // clashing.
    zkStreamStringOut entries;
    listEntries(entries, mXObjectImages);
    listEntries(entries, mXObjectForms);
    listEntries(entries, mXObjectPostScripts);
    return dictionaryLine("/XObject", entries);
}

zkString_v3 zkPDFResources::getPatternDictionary() const
{
    zkStreamStringOut entries;
    listEntries(entries, mTilingPatterns);
    return dictionaryLine("/Pattern", entries);
}

zkString_v3 zkPDFResources::getShadingDictionary() const
{
    zkStreamStringOut entries;
    listEntries(entries, mShadingPatterns);
    return dictionaryLine("/Shading", entries);
}

void zkPDFResources::getColorSpaceData(Bytes& bytes, Offsets& offsets)
{
    // An empty offset list gives no starting position and no number for a first object, so nothing
    // is written. The other writers keep the same rule.
    if (mColorSpaces.empty() || offsets.empty())
        return;
    // The last offset is the place where the first object of this kind will start.
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    for (auto& entry : mColorSpaces) {
        entry.second.setObjectID(writeObject(bytes, offsets, [&](Bytes& b) {
            zkStreamStringOut body;
            entry.second.getData(body);
            appendText(b, body);
        }));
        // Has to follow writeObject, which reads the number from the list's length; an offset
        // pushed before it would make the number one too high.
        frame.next();
    }
}

void zkPDFResources::getExtGStateData(Bytes& bytes, Offsets& offsets)
{
    if (mExtGStates.empty() || offsets.empty())
        return;
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    for (auto& entry : mExtGStates) {
        entry.second.setObjectID(writeObject(bytes, offsets, [&](Bytes& b) {
            zkStreamStringOut body;
            entry.second.getData(body, true);
            appendText(b, body);
        }));
        frame.next();
    }
}

void zkPDFResources::getFontData(Bytes& bytes, Offsets& offsets)
{
    if (mFonts.empty() || offsets.empty())
        return;
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    // One pass writes an object for each font that has one of that kind and hands its number
    // back to the font.
    auto const pass = [&](auto has, auto write, auto number) {
        // Each pass runs over all fonts before the next begins, and the numbers run on across the
        // passes because they share one frame and one offset list.
        for (auto& entry : mFonts) {
            zkPDFFont& font = entry.second;
            if (!has(font))
                continue;
            number(font, writeObject(bytes, offsets, [&](Bytes& b) {
                zkStreamStringOut body;
                write(font, body);
                appendText(b, body);
            }));
            frame.next();
        }
    };
    // The embedded font programs first, so that each descriptor can cite its program's number;
    // then every descriptor, so that each font dictionary can cite its descriptor's number.
    pass([](zkPDFFont const& f) { return f.doAttachFontFile(); },
         [](zkPDFFont const& f, zkStreamStringOut& out) { f.getFontFileData(out); },
         [](zkPDFFont& f, long n) { f.setFontFileObjectID(n); });
    pass([](zkPDFFont const& f) { return f.doAttachFontDescriptor(); },
         [](zkPDFFont const& f, zkStreamStringOut& out) { f.getFontDescriptorData(out); },
         [](zkPDFFont& f, long n) { f.setFontDescriptorObjectID(n); });
    // Every font gets a dictionary, whatever else it attaches. Take two fonts, one of them with a
    // program and a descriptor, and 8 as the first free number: the program is object 8, the
    // descriptor 9 and the two dictionaries 10 and 11.
    pass([](zkPDFFont const&) { return true; },
         [](zkPDFFont const& f, zkStreamStringOut& out) { f.getData(out); },
         [](zkPDFFont& f, long n) { f.setObjectID(n); });
}

void zkPDFResources::getXObjectImageData(Bytes& bytes, Offsets& offsets)
{
    if (mXObjectImages.empty() || offsets.empty())
        return;
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    // The masks go first in a loop of their own, so that an image already holds its mask's number
    // when getData writes it.
    for (auto& entry : mXObjectImages) {
        if (!entry.second.hasMask())
            continue;
        entry.second.setMaskObjectID(
            writeObject(bytes, offsets, [&](Bytes& b) { entry.second.getMaskData(b); }));
        frame.next();
    }
    for (auto& entry : mXObjectImages) {
        // Image bodies write straight into the bytes, without a text stream in between.
        entry.second.setObjectID(
            writeObject(bytes, offsets, [&](Bytes& b) { entry.second.getData(b); }));
        frame.next();
    }
}

// A form or PostScript object without content is no valid object: none is written.
void zkPDFResources::getXObjectFormData(Bytes&, Offsets&) {}
void zkPDFResources::getXObjectPostScriptData(Bytes&, Offsets&) {}

void zkPDFResources::getTilingPatternData(Bytes& bytes, Offsets& offsets)
{
    if (mTilingPatterns.empty() || offsets.empty())
        return;
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    for (auto& entry : mTilingPatterns) {
        // The pattern knows its image by name only, so that name must be one that add gave out for
        // an image in this same object, and getXObjectImageData must have run before.
        auto const image = mXObjectImages.find(entry.second.getImageName());
        // Skipping happens before writeObject, so a skipped pattern uses up no number and leaves
        // no gap in the offset list.
        if (image == mXObjectImages.end() || image->second.getObjectID() == zkPDFConstants::kUndefined)
            continue;
        entry.second.setObjectID(writeObject(bytes, offsets, [&](Bytes& b) {
            zkStreamStringOut body;
            entry.second.getData(body, image->second.getObjectID());
            appendText(b, body);
        }));
        frame.next();
    }
}

void zkPDFResources::getShadingPatternData(Bytes& bytes, Offsets& offsets)
{
    if (mShadingPatterns.empty() || offsets.empty())
        return;
    WriterFrame frame{bytes, offsets, offsets.back(), bytes.size()};
    for (auto& entry : mShadingPatterns) {
        // Found by name as with the tiling patterns: getColorSpaceData must have run, or each
        // shading is skipped for want of a number.
        auto const space = mColorSpaces.find(entry.second.getColorSpaceName());
        if (space == mColorSpaces.end() || space->second.getObjectID() == zkPDFConstants::kUndefined)
            continue;
        // Built whole before anything is appended: a shading without a function raises.
        zkStreamStringOut body;
        // If this throws, bytes and offsets still end cleanly after the last finished shading.
        // Inside the callback the object's opening line would already have been appended without
        // its endobj.
        entry.second.getData(body, space->second.getObjectID());
        entry.second.setObjectID(writeObject(bytes, offsets, [&](Bytes& b) { appendText(b, body); }));
        frame.next();
    }
}

zkString_v3 zkPDFResources::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Each nested class gets one level less, and 0 ends the descent with an empty text. A negative
    // value passes this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFResourcesSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kProcSetPDF", kProcSetPDF);
        writer.addConstant(out, "tSInt", "kProcSetText", kProcSetText);
        writer.addConstant(out, "tSInt", "kProcSetImageB", kProcSetImageB);
        writer.addConstant(out, "tSInt", "kProcSetImageC", kProcSetImageC);
        writer.addConstant(out, "tSInt", "kProcSetImageI", kProcSetImageI);
        writer.addConstant(out, "tSInt", "kTypeProcSet", kTypeProcSet);
        writer.addConstant(out, "tSInt", "kTypeXObjectImage", kTypeXObjectImage);
        writer.addConstant(out, "tSInt", "kTypeXObjectForm", kTypeXObjectForm);
        writer.addConstant(out, "tSInt", "kTypeXObjectPostScript", kTypeXObjectPostScript);
        writer.addConstant(out, "tSInt", "kTypeTilingPattern", kTypeTilingPattern);
        writer.addConstant(out, "tSInt", "kTypeShadingPattern", kTypeShadingPattern);
        writer.addConstant(out, "tSInt", "kTypeColorSpace", kTypeColorSpace);
        writer.addConstant(out, "tSInt", "kTypeExtGState", kTypeExtGState);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mProcSets", mProcSets);
        zkString_v3 const childPath = writer.getNewPath(path, kPDFResourcesSourceName);
        // One generic lambda serves all eight maps, because the held types share the same
        // serialize parameters. Each object is preceded by its name, which the object itself is
        // not asked for.
        auto const dump = [&](auto const& map) {
            for (auto const& entry : map) {
                writer.addVariable(out, "zkString_v3", "name", entry.first);
                out << entry.second.serialize(target, what, levels - 1, indent + 1, childPath);
            }
        };
        dump(mColorSpaces);
        dump(mExtGStates);
        dump(mFonts);
        dump(mXObjectImages);
        dump(mXObjectForms);
        dump(mXObjectPostScripts);
        dump(mTilingPatterns);
        dump(mShadingPatterns);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
