/*
 * Builds and holds the glyph-name maps behind a PDF font encoding and writes the text that the
 * font's /Encoding entry takes. The constructors all end in one that stores the ids and
 * Differences, then fills the code-page map and the name corrections. The map id alone picks the
 * fill: a switch leads to a small method per code page, and each passes its table to one shared
 * loop. The base encoding and the Differences are separate state that changes no map, and only
 * these two reach the PDF text. Code that replaces the map must set the id before the fill, since
 * the fill reads it.
 */
#include "zkPDFFontEncoding.h"

#include "zkPDFCodePageTables.h"
#include "zkPDFConstants.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// A glyph's position here is its index in the Macintosh order, so entries must not be moved,
// inserted or dropped: index 3 is "space", 36 is "A" and 257, the last, is "dcroat". In a 'post'
// table of format 2, indices from 258 on mean names stored in the font itself, which makes the
// array size a boundary as well as a count. An initializer that is too short still compiles and
// leaves null pointers at the end.
char const* const zkPDFFontEncoding::kMacGlyphNames[kNumOfMacGlyphNames] = {
    ".notdef", ".null", "nonmarkingreturn", "space", "exclam", "quotedbl", "numbersign",
    "dollar", "percent", "ampersand", "quotesingle", "parenleft", "parenright", "asterisk",
    "plus", "comma", "hyphen", "period", "slash", "zero", "one", "two", "three", "four", "five",
    "six", "seven", "eight", "nine", "colon", "semicolon", "less", "equal", "greater",
    "question", "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft", "backslash",
    "bracketright", "asciicircum", "underscore", "grave", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y",
    "z", "braceleft", "bar", "braceright", "asciitilde", "Adieresis", "Aring", "Ccedilla",
    "Eacute", "Ntilde", "Odieresis", "Udieresis", "aacute", "agrave", "acircumflex",
    "adieresis", "atilde", "aring", "ccedilla", "eacute", "egrave", "ecircumflex", "edieresis",
    "iacute", "igrave", "icircumflex", "idieresis", "ntilde", "oacute", "ograve",
    "ocircumflex", "odieresis", "otilde", "uacute", "ugrave", "ucircumflex", "udieresis",
    "dagger", "degree", "cent", "sterling", "section", "bullet", "paragraph", "germandbls",
    "registered", "copyright", "trademark", "acute", "dieresis", "notequal", "AE", "Oslash",
    "infinity", "plusminus", "lessequal", "greaterequal", "yen", "mu", "partialdiff",
    "summation", "product", "pi", "integral", "ordfeminine", "ordmasculine", "Omega", "ae",
    "oslash", "questiondown", "exclamdown", "logicalnot", "radical", "florin", "approxequal",
    "Delta", "guillemotleft", "guillemotright", "ellipsis", "nonbreakingspace", "Agrave",
    "Atilde", "Otilde", "OE", "oe", "endash", "emdash", "quotedblleft", "quotedblright",
    "quoteleft", "quoteright", "divide", "lozenge", "ydieresis", "Ydieresis", "fraction",
    "currency", "guilsinglleft", "guilsinglright", "fi", "fl", "daggerdbl", "periodcentered",
    "quotesinglbase", "quotedblbase", "perthousand", "Acircumflex", "Ecircumflex", "Aacute",
    "Edieresis", "Egrave", "Iacute", "Icircumflex", "Idieresis", "Igrave", "Oacute",
    "Ocircumflex", "apple", "Ograve", "Uacute", "Ucircumflex", "Ugrave", "dotlessi",
    "circumflex", "tilde", "macron", "breve", "dotaccent", "ring", "cedilla", "hungarumlaut",
    "ogonek", "caron", "Lslash", "lslash", "Scaron", "scaron", "Zcaron", "zcaron", "brokenbar",
    "Eth", "eth", "Yacute", "yacute", "Thorn", "thorn", "minus", "multiply", "onesuperior",
    "twosuperior", "threesuperior", "onehalf", "onequarter", "threequarters", "franc",
    "Gbreve", "gbreve", "Idotaccent", "Scedilla", "scedilla", "Cacute", "cacute", "Ccaron",
    "ccaron", "dcroat",
};

namespace {

// Alternative glyph names and the standard names they stand for.
char const* const kGlyphNameCorrections[][2] = {
    {"Edot", "Edotaccent"},
    {"edot", "edotaccent"},
    {"Idot", "Idotaccent"},
    {"Zdot", "Zdotaccent"},
    {"zdot", "zdotaccent"},
    {"Odblacute", "Ohungarumlaut"},
    {"odblacute", "ohungarumlaut"},
    {"Udblacute", "Uhungarumlaut"},
    {"udblacute", "uhungarumlaut"},
    {"Gcedilla", "Gcommaaccent"},
    {"gcedilla", "gcommaaccent"},
    {"Kcedilla", "Kcommaaccent"},
    {"kcedilla", "kcommaaccent"},
    {"Lcedilla", "Lcommaaccent"},
    {"lcedilla", "lcommaaccent"},
    {"Ncedilla", "Ncommaaccent"},
    {"ncedilla", "ncommaaccent"},
    {"Rcedilla", "Rcommaaccent"},
    {"rcedilla", "rcommaaccent"},
    {"Scedilla", "Scommaaccent"},
    {"scedilla", "scommaaccent"},
    {"Tcedilla", "Tcommaaccent"},
    {"tcedilla", "tcommaaccent"},
    {"Dslash", "Dcroat"},
    {"dslash", "dcroat"},
    {"Dmacron", "Dcroat"},
    {"dmacron", "dcroat"},
    {"combininggraveaccent", "gravecomb"},
    {"combininghookabove", "hookabovecomb"},
    {"combiningtildeaccent", "tildecomb"},
    {"combiningacuteaccent", "acutecomb"},
    {"combiningdotbelow", "dotbelowcomb"},
    {"dongsign", "dong"},
};

// Pairs a constant's name with its value so that serialize can write the list in a loop. The value
// is signed, which is why the unsigned glyph count is not in the table but written on its own.
struct zkNamedConstant {
    char const* name;
    long value;
};

// The order here is the order of the serialized output. A new map id needs its constant in the
// header, a row here, a case in setUpEncodingMap and a fill method; without the case, the id would
// silently get the Windows-1252 map.
zkNamedConstant const kNamedConstants[] = {
    {"kImplicitBaseEncoding", zkPDFFontEncoding::kImplicitBaseEncoding},
    {"kStandardEncoding", zkPDFFontEncoding::kStandardEncoding},
    {"kWinAnsiEncoding", zkPDFFontEncoding::kWinAnsiEncoding},
    {"kMacRomanEncoding", zkPDFFontEncoding::kMacRomanEncoding},
    {"kMacExpertEncoding", zkPDFFontEncoding::kMacExpertEncoding},
    {"kEncoding_CP874", zkPDFFontEncoding::kEncoding_CP874},
    {"kEncoding_CP1250", zkPDFFontEncoding::kEncoding_CP1250},
    {"kEncoding_CP1251", zkPDFFontEncoding::kEncoding_CP1251},
    {"kEncoding_CP1252", zkPDFFontEncoding::kEncoding_CP1252},
    {"kEncoding_CP1253", zkPDFFontEncoding::kEncoding_CP1253},
    {"kEncoding_CP1254", zkPDFFontEncoding::kEncoding_CP1254},
    {"kEncoding_CP1255", zkPDFFontEncoding::kEncoding_CP1255},
    {"kEncoding_CP1257", zkPDFFontEncoding::kEncoding_CP1257},
    {"kEncoding_CP1258", zkPDFFontEncoding::kEncoding_CP1258},
    {"kEncoding_ISO_8859_1", zkPDFFontEncoding::kEncoding_ISO_8859_1},
    {"kEncoding_ISO_8859_2", zkPDFFontEncoding::kEncoding_ISO_8859_2},
    {"kEncoding_ISO_8859_4", zkPDFFontEncoding::kEncoding_ISO_8859_4},
    {"kEncoding_ISO_8859_5", zkPDFFontEncoding::kEncoding_ISO_8859_5},
    {"kEncoding_ISO_8859_7", zkPDFFontEncoding::kEncoding_ISO_8859_7},
    {"kEncoding_ISO_8859_9", zkPDFFontEncoding::kEncoding_ISO_8859_9},
    {"kEncoding_ISO_8859_11", zkPDFFontEncoding::kEncoding_ISO_8859_11},
    {"kEncoding_ISO_8859_15", zkPDFFontEncoding::kEncoding_ISO_8859_15},
    {"kEncoding_ISO_8859_16", zkPDFFontEncoding::kEncoding_ISO_8859_16},
    {"kEncoding_KOI8_R", zkPDFFontEncoding::kEncoding_KOI8_R},
    {"kEncoding_KOI8_U", zkPDFFontEncoding::kEncoding_KOI8_U},
};

// Every name in the maps and corrections that this code builds from its tables goes through here,
// so they all carry the same encoding mark.
zkString_v3 glyphName(char const* name)
{
    return zkString_v3(name, zkString_v3::kEncodingUndefined);
}

// Writes one variable line per entry, each under the same name, in ascending key order; the entry
// 65 with the name "A" gives the value "65 | A". An empty map writes nothing at all, not even its
// name. The key is a template parameter because two maps are keyed by code and the corrections by
// name.
template <typename Key>
void addEntries(zkSerialize const& writer, zkStreamStringOut& out, char const* name,
                std::map<Key, zkString_v3> const& entries)
{
    for (auto const& entry : entries) {
        // The stream is made anew for each entry, as a shared one would repeat all the earlier
        // entries in every line.
        zkStreamStringOut line;
        line << entry.first << " | " << entry.second;
        writer.addVariable(out, "zkString_v3", name, line.getString());
    }
}

} // namespace

// No base encoding and no Differences, so isEmpty() is true, although the code-page map is already
// filled.
zkPDFFontEncoding::zkPDFFontEncoding() : zkPDFFontEncoding(kImplicitBaseEncoding, kEncoding_CP1252) {}

zkPDFFontEncoding::zkPDFFontEncoding(long baseEncoding)
    : zkPDFFontEncoding(baseEncoding, kEncoding_CP1252)
{
}

zkPDFFontEncoding::zkPDFFontEncoding(long baseEncoding, long mapID)
    : zkPDFFontEncoding(baseEncoding, mapID, std::map<long, zkString_v3>())
{
}

// The other constructors delegate to this one, so the fills run once per object. An id without a
// case of its own is stored unchanged: 1256 gets the same map as 1252, yet the two encodings
// compare unequal because their ids differ.
zkPDFFontEncoding::zkPDFFontEncoding(long baseEncoding, long mapID,
                                     std::map<long, zkString_v3> const& differences)
    : mObjectID(zkPDFConstants::kUndefined),
      mBaseEncoding(baseEncoding),
      mEncodingMapID(mapID),
      mDifferences(differences)
{
    // The fill dispatches on mEncodingMapID, which the initializer list has set by now. The map is
    // still empty here, so it ends up with the page's names and nothing else.
    setUpEncodingMap();
    setUpGlyphNameCorrections();
}

zkPDFFontEncoding& zkPDFFontEncoding::operator=(zkPDFFontEncoding const& other)
{
    // Self-assignment would give the same result without this test; it only saves three map
    // copies.
    if (this != &other) {
        // Copies first, so that a failing copy leaves this encoding as it was.
        std::map<long, zkString_v3> encodingMap(other.mEncodingMap);
        std::map<long, zkString_v3> differences(other.mDifferences);
        std::map<zkString_v3, zkString_v3> corrections(other.mGlyphNameCorrections);
        // From here on there are only assignments of integers and swaps of maps, none of which
        // allocates, so the object cannot be left half changed. The object number is taken over
        // too, although operator== ignores it.
        mObjectID = other.mObjectID;
        mBaseEncoding = other.mBaseEncoding;
        mEncodingMapID = other.mEncodingMapID;
        mEncodingMap.swap(encodingMap);
        mDifferences.swap(differences);
        mGlyphNameCorrections.swap(corrections);
    }
    return *this;
}

// The map and its id are compared separately, since setEncodingMap with a map argument can put any
// map under any id. The integers come first and spare the map comparisons when they differ.
bool zkPDFFontEncoding::operator==(zkPDFFontEncoding const& other) const
{
    return mBaseEncoding == other.mBaseEncoding && mEncodingMapID == other.mEncodingMapID &&
           mEncodingMap == other.mEncodingMap && mDifferences == other.mDifferences &&
           mGlyphNameCorrections == other.mGlyphNameCorrections;
}

bool zkPDFFontEncoding::operator!=(zkPDFFontEncoding const& other) const
{
    return !(*this == other);
}

long zkPDFFontEncoding::getObjectID() const { return mObjectID; }
void zkPDFFontEncoding::setObjectID(long objectID) { mObjectID = objectID; }
// Takes any value and leaves the code-page map alone. A value such as 7 counts as a base encoding
// in hasBaseEncoding() and is written as "/StandardEncoding".
void zkPDFFontEncoding::setBaseEncoding(long baseEncoding) { mBaseEncoding = baseEncoding; }
// kStandardEncoding is 0 and counts as a base encoding; only the implicit value, -1, does not.
bool zkPDFFontEncoding::hasBaseEncoding() const { return mBaseEncoding != kImplicitBaseEncoding; }

// The implicit value and kStandardEncoding give the same name, so the result cannot tell whether a
// base encoding was set; hasBaseEncoding() can.
zkString_v3 zkPDFFontEncoding::getBaseEncoding() const
{
    switch (mBaseEncoding) {
    case kWinAnsiEncoding:
        return zkString_v3("/WinAnsiEncoding");
    case kMacRomanEncoding:
        return zkString_v3("/MacRomanEncoding");
    case kMacExpertEncoding:
        return zkString_v3("/MacExpertEncoding");
    default:
        return zkString_v3("/StandardEncoding");
    }
}

long zkPDFFontEncoding::getEncodingMapID() const { return mEncodingMapID; }

// The reference stays bound to the member, so it shows the new entries after a later
// setEncodingMap. Iterators into the old entries do not survive that call, because the old map is
// swapped out and destroyed.
std::map<long, zkString_v3> const& zkPDFFontEncoding::getEncodingMap() const
{
    return mEncodingMap;
}

void zkPDFFontEncoding::setEncodingMap(long mapID)
{
    // A fill onto the old map would leave the old page's names at the codes the new page leaves
    // undefined: the encoding would differ from a fresh one of its id and give those codes a
    // foreign glyph's width.
    std::map<long, zkString_v3> previous;
    // Swapping with an empty map clears the member and keeps the old entries at hand without
    // copying one.
    previous.swap(mEncodingMap);
    long const previousID = mEncodingMapID;
    // The id has to change before the fill, or the switch would load the old page again.
    mEncodingMapID = mapID;
    try {
        setUpEncodingMap();
    } catch (...) {
        // The half-filled map moves into the local and is destroyed with it, while the old one
        // returns. Swapping needs no memory, so this also works when the fill failed for lack of
        // it.
        mEncodingMap.swap(previous);
        mEncodingMapID = previousID;
        throw;
    }
}

void zkPDFFontEncoding::setEncodingMap(long mapID, std::map<long, zkString_v3> const& map)
{
    // The copy comes before any change, so the argument may even be this object's own map as
    // returned by getEncodingMap(). The given id is not checked against the contents.
    std::map<long, zkString_v3> copy(map);
    mEncodingMap.swap(copy);
    mEncodingMapID = mapID;
}

void zkPDFFontEncoding::setDifferences(std::map<long, zkString_v3> const& differences)
{
    if (&differences != &mDifferences)
        mDifferences = differences;
}

bool zkPDFFontEncoding::hasDifferences() const { return !mDifferences.empty(); }

// getData() does not ask this itself: for an empty encoding it still returns "/StandardEncoding".
// A caller that wants no /Encoding entry in that case has to test here first.
bool zkPDFFontEncoding::isEmpty() const
{
    return mBaseEncoding == kImplicitBaseEncoding && mDifferences.empty();
}

zkString_v3 zkPDFFontEncoding::getData() const
{
    // Without Differences a bare name is enough, so WinAnsi gives just "/WinAnsiEncoding" and no
    // dictionary.
    if (mDifferences.empty())
        return getBaseEncoding();
    // The names are converted into a second map, which keeps the codes in ascending order and
    // leaves mDifferences with its plain names. The keys are already unique, so emplace never
    // drops an entry.
    std::map<long, zkString_v3> names;
    for (auto const& entry : mDifferences)
        names.emplace(entry.first, zkPDFFormat::toPDFName(entry.second));
    zkStreamStringOut out;
    out << "<<" << " /Type /Encoding";
    // An implicit base is left out of the dictionary, because writing it would turn it into an
    // explicit /StandardEncoding. In PDF a missing /BaseEncoding lets an embedded font's built-in
    // encoding apply.
    if (hasBaseEncoding())
        out << " /BaseEncoding " << getBaseEncoding();
    out << " /Differences " << zkPDFFormat::toArray(names) << " >>";
    return out.getString();
}

void zkPDFFontEncoding::setUpEncodingMap()
{
    switch (mEncodingMapID) {
    case kEncoding_CP874:
        setUpEncodingMap_CP874();
        break;
    case kEncoding_CP1250:
        setUpEncodingMap_CP1250();
        break;
    case kEncoding_CP1251:
        setUpEncodingMap_CP1251();
        break;
    case kEncoding_CP1253:
        setUpEncodingMap_CP1253();
        break;
    case kEncoding_CP1254:
        setUpEncodingMap_CP1254();
        break;
    case kEncoding_CP1255:
        setUpEncodingMap_CP1255();
        break;
    case kEncoding_CP1257:
        setUpEncodingMap_CP1257();
        break;
    case kEncoding_CP1258:
        setUpEncodingMap_CP1258();
        break;
    case kEncoding_ISO_8859_1:
        setUpEncodingMap_ISO_8859_1();
        break;
    case kEncoding_ISO_8859_2:
        setUpEncodingMap_ISO_8859_2();
        break;
    case kEncoding_ISO_8859_4:
        setUpEncodingMap_ISO_8859_4();
        break;
    case kEncoding_ISO_8859_5:
        setUpEncodingMap_ISO_8859_5();
        break;
    case kEncoding_ISO_8859_7:
        setUpEncodingMap_ISO_8859_7();
        break;
    case kEncoding_ISO_8859_9:
        setUpEncodingMap_ISO_8859_9();
        break;
    case kEncoding_ISO_8859_11:
        setUpEncodingMap_ISO_8859_11();
        break;
    case kEncoding_ISO_8859_15:
        setUpEncodingMap_ISO_8859_15();
        break;
    case kEncoding_ISO_8859_16:
        setUpEncodingMap_ISO_8859_16();
        break;
    case kEncoding_KOI8_R:
        setUpEncodingMap_KOI8_R();
        break;
    case kEncoding_KOI8_U:
        setUpEncodingMap_KOI8_U();
        break;
    // Windows-1252 has no case of its own: 1252 arrives here together with every unlisted id, so
    // the map is never left without a fill.
    default:
        setUpEncodingMap_CP1252();
        break;
    }
}

// Maps each alternative name to its standard one in a single step. Several names may share a
// target, as "Dslash" and "Dmacron" both give "Dcroat". Running it again overwrites entries with
// equal values and changes nothing.
void zkPDFFontEncoding::setUpGlyphNameCorrections()
{
    for (auto const& pair : kGlyphNameCorrections)
        mGlyphNameCorrections[glyphName(pair[0])] = glyphName(pair[1]);
}

// Walks both halves in one loop and shifts the index for the upper one, so upperHalf must point to
// at least kNumOfHalfCodes entries. With halves of 128 codes, code 200 would read upperHalf[72].
void zkPDFFontEncoding::fillEncodingMap(char const* const* upperHalf)
{
    unsigned long const half = zkPDFCodePageTables::kNumOfHalfCodes;
    for (unsigned long code = 0; code < 2 * half; ++code) {
        char const* const name =
            code < half ? zkPDFCodePageTables::kLowerHalf[code] : upperHalf[code - half];
        // A null marks a code that the page leaves undefined. Skipping it creates no entry, so a
        // lookup can tell an undefined code from a named one.
        if (name)
            mEncodingMap[static_cast<long>(code)] = glyphName(name);
    }
}

// These fills change the map but not mEncodingMapID. Called directly on an encoding with another
// id, they leave map and id disagreeing; setEncodingMap(long) keeps the two in step.
void zkPDFFontEncoding::setUpEncodingMap_CP874() { fillEncodingMap(zkPDFCodePageTables::kCP874); }
void zkPDFFontEncoding::setUpEncodingMap_CP1250() { fillEncodingMap(zkPDFCodePageTables::kCP1250); }
void zkPDFFontEncoding::setUpEncodingMap_CP1251() { fillEncodingMap(zkPDFCodePageTables::kCP1251); }
void zkPDFFontEncoding::setUpEncodingMap_CP1252() { fillEncodingMap(zkPDFCodePageTables::kCP1252); }
void zkPDFFontEncoding::setUpEncodingMap_CP1253() { fillEncodingMap(zkPDFCodePageTables::kCP1253); }
void zkPDFFontEncoding::setUpEncodingMap_CP1254() { fillEncodingMap(zkPDFCodePageTables::kCP1254); }
void zkPDFFontEncoding::setUpEncodingMap_CP1255() { fillEncodingMap(zkPDFCodePageTables::kCP1255); }
void zkPDFFontEncoding::setUpEncodingMap_CP1257() { fillEncodingMap(zkPDFCodePageTables::kCP1257); }
void zkPDFFontEncoding::setUpEncodingMap_CP1258() { fillEncodingMap(zkPDFCodePageTables::kCP1258); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_1() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_1); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_2() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_2); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_4() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_4); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_5() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_5); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_7() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_7); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_9() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_9); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_11() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_11); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_15() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_15); }
void zkPDFFontEncoding::setUpEncodingMap_ISO_8859_16() { fillEncodingMap(zkPDFCodePageTables::kISO_8859_16); }
void zkPDFFontEncoding::setUpEncodingMap_KOI8_R() { fillEncodingMap(zkPDFCodePageTables::kKOI8_R); }
void zkPDFFontEncoding::setUpEncodingMap_KOI8_U() { fillEncodingMap(zkPDFCodePageTables::kKOI8_U); }

zkString_v3 zkPDFFontEncoding::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Only zero is special here, as the class has no nested objects to pass a reduced level to.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        for (zkNamedConstant const& constant : kNamedConstants)
            writer.addConstant(out, "tSInt", constant.name, constant.value);
        writer.addConstant(out, "tUInt", "kNumOfMacGlyphNames", kNumOfMacGlyphNames);
        writer.addConstant(out, "char *", "kMacGlyphNames", kNumOfMacGlyphNames, kMacGlyphNames);
    }
    // Constants and variables are switched separately by the writer's settings, so either part can
    // be missing from the output. The maps come last and may take hundreds of lines.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "tSInt", "mBaseEncoding", mBaseEncoding);
        writer.addVariable(out, "tSInt", "mEncodingMapID", mEncodingMapID);
        addEntries(writer, out, "mEncodingMap", mEncodingMap);
        addEntries(writer, out, "mDifferences", mDifferences);
        addEntries(writer, out, "mGlyphNameCorrections", mGlyphNameCorrections);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
