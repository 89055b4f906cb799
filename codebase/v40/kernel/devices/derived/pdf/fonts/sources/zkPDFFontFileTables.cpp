// The table parsers of zkPDFFontFile: the sfnt table directory and the head, hhea, maxp,
// hmtx, OS/2, name, cmap and post tables of a TrueType or OpenType file.
//
// Font files come from anywhere. Every read is checked against the file and against the
// extent its table's directory record gives; a field outside it ends that table's parse and
// keeps what was handed on before.
#include "zkPDFFontFile.h"

#include <algorithm>
#include <bit>
#include <set>

#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPDFCodePageCharacters.h"
#include "zkPDFFontEncoding.h"
#include "zkStreamParserBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// parseTTFFile rejects a file that lacks one of these before any attribute is set. The head and
// OS/2 tables are not listed here: without them the parse goes on, and the values they would
// supply stay as they were.
zkString_v3 const kRequiredTables[] = {zkString_v3("name"), zkString_v3("cmap"), zkString_v3("maxp"),
                                       zkString_v3("hmtx"), zkString_v3("hhea"), zkString_v3("post")};

// Highest glyph name index that names a glyph; the values above are reserved.
constexpr uint32_t kMaxGlyphNameIndex = 32767;

} // namespace

// Big-endian fields of one table, from the file or from the inflated bytes of a compressed
// one. The selected table is read whole (its extent lies inside the file); a field outside it
// answers false.
class zkPDFFontFile::zkTableReader {
public:
    // Holds both pointers without owning them, so the parser and the byte vector must outlive the
    // reader. When bytes is given, the size and all the table reads come from it and the parser is
    // not used.
    zkTableReader(zkStreamParserBinary* parser, std::vector<unsigned char> const* bytes)
        : mParser(parser), mBytes(bytes),
          mFileSize(bytes != nullptr ? bytes->size() : parser->getSize())
    {
    }

    unsigned long getFileSize() const { return mFileSize; }

    // Reads the table in; false when its extent does not lie inside the file.
    bool select(uint32_t start, uint32_t length)
    {
        // Clearing first means that a failed select leaves an empty table, so later field reads
        // answer false instead of giving values from the table selected before.
        mTable.clear();
        if (static_cast<unsigned long>(start) + length > mFileSize)
            return false;
        if (mBytes != nullptr) {
            mTable.assign(mBytes->begin() + start, mBytes->begin() + start + length);
            return true;
        }
        mParser->resetPointer();
        mParser->setPointerAbs(start);
        mParser->readBlock(length, mTable, 0);
        if (!mParser->isGood())
            mTable.clear();
        return mParser->isGood();
    }

    bool u16(uint32_t offset, uint32_t& value) { return read(offset, 2, value); }
    // The 16 bits are reinterpreted as two's complement: FF 38 reads as -200.
    bool s16(uint32_t offset, short& value)
    {
        uint32_t raw = 0;
        if (!read(offset, 2, raw))
            return false;
        value = static_cast<short>(static_cast<int16_t>(raw));
        return true;
    }
    bool u32(uint32_t offset, uint32_t& value) { return read(offset, 4, value); }
    // 16.16: the signed high half plus the low half / 65536.
    bool fixed(uint32_t offset, double& value)
    {
        uint32_t raw = 0;
        if (!read(offset, 4, raw))
            return false;
        // Only the high half carries the sign, and the fraction is always added: FFF4 8000 is -12
        // + 0.5, which gives -11.5.
        value = static_cast<double>(static_cast<int16_t>(raw >> 16)) + (raw & 0xFFFF) / 65536.0;
        return true;
    }
    // count bytes at offset; false when they are not all inside the table.
    bool bytes(uint32_t offset, uint32_t count, std::string& text) const
    {
        if (static_cast<unsigned long>(offset) + count > mTable.size())
            return false;
        text.assign(mTable.begin() + offset, mTable.begin() + offset + count);
        return true;
    }

private:
    // Builds the value byte by byte with the most significant first, so the result does not depend
    // on the machine's byte order: 12 34 gives 0x1234. On failure value is left untouched.
    bool read(uint32_t offset, uint32_t count, uint32_t& value) const
    {
        if (static_cast<unsigned long>(offset) + count > mTable.size())
            return false;
        value = 0;
        for (uint32_t i = 0; i < count; ++i)
            value = (value << 8) | mTable[offset + i];
        return true;
    }

    zkStreamParserBinary* mParser;
    std::vector<unsigned char> const* mBytes;
    unsigned long mFileSize;
    std::vector<unsigned char> mTable;
};

bool zkPDFFontFile::hasAllRequiredTables() const
{
    return std::all_of(std::begin(kRequiredTables), std::end(kRequiredTables),
                       [this](zkString_v3 const& tag) { return hasTable(tag); });
}

// The order of the parsers matters. The head table comes first because it sets the scaling factor
// that the others use through scale and scaleLength; maxp and hhea come before hmtx, which needs
// their glyph and metric counts; cmap comes before post, which hands on the character map when
// there are no glyph names.
void zkPDFFontFile::parseTTFFile(zkPDFFontAttributes& attributes)
{
    // The reader's flag says whether to reverse relative to this machine.
    zkStreamParserBinary parser(mFilePath, mIsBigEndian != (std::endian::native == std::endian::big));
    if (!parser.isOpen()) {
        mErrorMsg = zkString_v3("Unable to open font file: ") + mFilePath;
        return;
    }
    // Declared before the reader, which keeps a pointer to it. For a compressed file the table
    // offsets count from the start of the inflated data, so the tables must be read from here and
    // not from the file.
    std::vector<unsigned char> inflated;
    if (mIsFileCompressed) {
        mErrorMsg = readFontBytes(parser, inflated);
        if (!mErrorMsg.isEmpty())
            return;
    }
    zkTableReader reader(&parser, mIsFileCompressed ? &inflated : nullptr);
    parseTableOffsets(reader);
    if (!hasAllRequiredTables()) {
        mErrorMsg = zkString_v3("Invalid font file: ") + mFilePath;
        parser.close();
        return;
    }
    if (!parseTable_head(reader, attributes)) {
        mErrorMsg = zkString_v3("Invalid font file: ") + mFilePath;
        parser.close();
        return;
    }
    parseTable_name(reader, attributes);
    parseTable_OS2(reader, attributes);
    parseTable_cmap(reader, attributes);
    parseTable_maxp(reader, attributes);
    parseTable_hhea(reader, attributes);
    parseTable_hmtx(reader, attributes);
    parseTable_post(reader, attributes);
    parser.close();
}

// Lists the tables in two passes: the directory records are read first, then each extent is
// checked against the file size. Both maps are changed together, so a tag has either an offset and
// a length or neither.
void zkPDFFontFile::parseTableOffsets(zkTableReader& reader)
{
    mTableOffsets.clear();
    mTableLengths.clear();
    uint32_t numTables = 0;
    if (!reader.select(0, 12) || !reader.u16(4, numTables))
        return;
    // The records that lie inside the file.
    unsigned long const records =
        std::min<unsigned long>(numTables, (reader.getFileSize() - 12) / 16);
    std::vector<std::pair<zkString_v3, std::pair<uint32_t, uint32_t>>> directory;
    // Replaces the 12-byte header selected above with the header and all the records, so that the
    // loop can read them.
    reader.select(0, static_cast<uint32_t>(12 + 16 * records));
    for (uint32_t i = 0; i < records; ++i) {
        uint32_t const record = 12 + 16 * i;
        std::string tag;
        uint32_t offset = 0;
        uint32_t length = 0;
        reader.bytes(record, 4, tag);
        reader.u32(record + 8, offset);
        reader.u32(record + 12, length);
        directory.push_back({zkString_v3(tag.c_str(), zkString_v3::kEncodingUndefined), {offset, length}});
    }
    // Records are applied in file order, so the last one for a repeated tag decides: a good extent
    // replaces the earlier one, and a bad extent removes it.
    for (auto const& [key, extent] : directory) {
        // A table that does not lie inside the file is not listed.
        if (static_cast<unsigned long>(extent.first) + extent.second > reader.getFileSize()) {
            mTableOffsets.erase(key);
            mTableLengths.erase(key);
            continue;
        }
        mTableOffsets[key] = extent.first;
        mTableLengths[key] = extent.second;
    }
}

// The reader holds one table at a time, so each parser must call this before it reads fields, and
// offsets then count from the start of that table.
bool zkPDFFontFile::selectTable(zkTableReader& reader, char const* tag) const
{
    auto const offset = mTableOffsets.find(zkString_v3(tag));
    if (offset == mTableOffsets.end())
        return false;
    return reader.select(offset->second, mTableLengths.at(offset->first));
}

// A missing or short table still answers true, and the parse goes on with the scaling factor as it
// stands; only an em of 0 stops it.
bool zkPDFFontFile::parseTable_head(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    if (!selectTable(reader, "head"))
        return true;
    uint32_t unitsPerEm = 0;
    if (!reader.u16(18, unitsPerEm))
        return true;
    // No em, no lengths: such a file cannot be measured.
    if (unitsPerEm == 0)
        return false;
    // With 2048 units per em the factor is about 0.488, so an ascender of 1854 becomes 905. It
    // must be set before the first call to scale, which is for the box below.
    mFontScalingFactor = 1000.0 / unitsPerEm;
    // The box is handed on only when all four corners could be read, so it is never partly filled.
    short box[4] = {0, 0, 0, 0};
    for (uint32_t i = 0; i < 4; ++i) {
        if (!reader.s16(36 + 2 * i, box[i]))
            return true;
    }
    zkStreamStringOut text;
    text << "[" << static_cast<long>(scale(box[0])) << " " << static_cast<long>(scale(box[1]))
         << " " << static_cast<long>(scale(box[2])) << " " << static_cast<long>(scale(box[3])) << "]";
    attributes.setFontBBox(text.getString());
    short indexToLocFormat = 0;
    if (reader.s16(50, indexToLocFormat))
        mIndexToLocFormat = static_cast<uint32_t>(static_cast<int32_t>(indexToLocFormat));
    return true;
}

// Each value is handed on as soon as it is read, so a short table still gives the ascent even when
// the descent is missing. The metric count kept at the end tells parseTable_hmtx how many advances
// to read.
void zkPDFFontFile::parseTable_hhea(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    if (!selectTable(reader, "hhea"))
        return;
    short ascender = 0;
    short descender = 0;
    if (!reader.s16(4, ascender))
        return;
    attributes.setAscent(scale(ascender));
    if (!reader.s16(6, descender))
        return;
    attributes.setDescent(scale(descender));
    uint32_t numberOfHMetrics = 0;
    if (reader.u16(34, numberOfHMetrics))
        mNumberOfHMetrics = numberOfHMetrics;
}

void zkPDFFontFile::parseTable_maxp(zkTableReader& reader, zkPDFFontAttributes&)
{
    uint32_t numGlyphs = 0;
    if (selectTable(reader, "maxp") && reader.u16(4, numGlyphs))
        mNumberOfGlyphs = numGlyphs;
}

void zkPDFFontFile::parseTable_hmtx(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    if (!selectTable(reader, "hmtx"))
        return;
    std::vector<int32_t> widths;
    uint32_t advance = 0;
    // Each record is four bytes, a 2-byte advance and a 2-byte side bearing, hence the step of 4.
    // Advances are unsigned, so they go through scaleLength and not through scale, which takes a
    // short.
    for (uint32_t i = 0; i < mNumberOfHMetrics && reader.u16(4 * i, advance); ++i)
        widths.push_back(scaleLength(static_cast<long>(advance)));
    // The glyphs after the last advance share it (every glyph but one, in monospaced fonts).
    if (widths.size() == mNumberOfHMetrics && !widths.empty() && mNumberOfGlyphs > widths.size())
        widths.resize(mNumberOfGlyphs, widths.back());
    attributes.setCharWidths(widths);
    // The first width belongs to glyph 0, the one shown for characters the font does not have.
    if (!widths.empty())
        attributes.setMissingCharWidth(widths.front());
}

// Fields are read in table order and passed on one at a time, so a table that ends early keeps
// what came before. If it ends before the licensing bits, the embedding flag is not changed.
void zkPDFFontFile::parseTable_OS2(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    if (!selectTable(reader, "OS/2"))
        return;
    uint32_t version = 0;
    short avgCharWidth = 0;
    uint32_t weightClass = 0;
    uint32_t widthClass = 0;
    uint32_t fsType = 0;
    if (!reader.u16(0, version) || !reader.s16(2, avgCharWidth))
        return;
    attributes.setAvgCharWidth(scale(avgCharWidth));
    if (!reader.u16(4, weightClass))
        return;
    attributes.setWeightClass(weightClass);
    if (!reader.u16(6, widthClass))
        return;
    attributes.setWidthClass(widthClass);
    if (!reader.u16(8, fsType))
        return;
    // Only restricted-licence embedding without the preview or editable bit forbids it.
    uint32_t const permissions = fsType & 0xFF;
    mIsEmbeddingAllowed = !((permissions & 2) != 0 && (permissions & 4) == 0 && (permissions & 8) == 0);
    uint32_t firstChar = 0;
    uint32_t lastChar = 0;
    if (!reader.u16(64, firstChar))
        return;
    mMinCharIndex = firstChar;
    if (!reader.u16(66, lastChar))
        return;
    mMaxCharIndex = lastChar;
    // The heights and the default and break characters were added in version 2 of the table, so
    // older ones end here.
    if (version < 2)
        return;
    short xHeight = 0;
    short capHeight = 0;
    uint32_t defaultChar = 0;
    uint32_t breakChar = 0;
    if (!reader.s16(86, xHeight))
        return;
    attributes.setXHeight(scale(xHeight));
    if (!reader.s16(88, capHeight))
        return;
    attributes.setCapHeight(scale(capHeight));
    if (!reader.u16(90, defaultChar))
        return;
    attributes.setDefaultChar(defaultChar);
    if (reader.u16(92, breakChar))
        attributes.setBreakChar(breakChar);
}

// Takes the PostScript name (name ID 6) from the first matching record, either Macintosh Roman
// English or Windows Unicode US English. A matching record whose text lies outside the table is
// passed over, while a name record that is itself cut off ends the parse without setting a name.
void zkPDFFontFile::parseTable_name(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    uint32_t count = 0;
    uint32_t stringOffset = 0;
    if (!selectTable(reader, "name") || !reader.u16(2, count) || !reader.u16(4, stringOffset))
        return;
    std::wstring name;
    for (uint32_t i = 0; i < count; ++i) {
        // In order: platform, encoding, language, name ID, text length and text offset, the last
        // counted from stringOffset.
        uint32_t fields[6] = {0, 0, 0, 0, 0, 0};
        for (uint32_t f = 0; f < 6; ++f) {
            if (!reader.u16(6 + 12 * i + 2 * f, fields[f]))
                return;
        }
        uint32_t const platform = fields[0], encoding = fields[1], language = fields[2];
        bool const mac = platform == 1 && encoding == 0 && language == 0;
        bool const windows = platform == 3 && encoding == 1 && language == 0x409;
        std::string bytes;
        if (fields[3] != 6 || (!mac && !windows) ||
            !reader.bytes(stringOffset + fields[5], fields[4], bytes))
            continue;
        for (unsigned char byte : bytes) {
            // A Macintosh name ends at a zero byte; a Windows one is UTF-16 of ASCII.
            if (byte == 0 && mac)
                break;
            // Dropping the zero bytes turns UTF-16 text into plain characters: 00 41 00 72 becomes
            // "Ar".
            if (byte != 0)
                name += static_cast<wchar_t>(byte);
        }
        break;
    }
    if (name.empty())
        return;
    static wchar_t const* const kSuffixes[] = {L"", L",Bold", L",Italic", L",BoldItalic"};
    // The simulated style becomes part of the font name: a font named X with flag 3 is handed on
    // as "X,BoldItalic". The flag indexes the array, so it is range-checked first.
    if (mAddStyleFlag >= kAddStyleFlagNone && mAddStyleFlag <= kAddStyleFlagBoldItalic)
        name += kSuffixes[mAddStyleFlag];
    attributes.setFontName(zkString_v3(name));
}

void zkPDFFontFile::parseTable_cmap(zkTableReader& reader, zkPDFFontAttributes&)
{
    // Read only when the post table names no glyphs (parseTable_post), which needs the
    // character map to measure the font at all.
    mCharacterGlyphs.clear();
    uint32_t numTables = 0;
    if (!selectTable(reader, "cmap") || !reader.u16(2, numTables))
        return;
    // 0 stands for "not found": it would point at the table's own header, so no real subtable can
    // have it. The loop stops at the first Windows Unicode subtable.
    uint32_t subtable = 0;
    for (uint32_t i = 0; i < numTables && subtable == 0; ++i) {
        uint32_t platform = 0;
        uint32_t encoding = 0;
        uint32_t offset = 0;
        if (!reader.u16(4 + 8 * i, platform) || !reader.u16(6 + 8 * i, encoding) ||
            !reader.u32(8 + 8 * i, offset))
            return;
        if (platform == 3 && encoding == 1)
            subtable = offset;
    }
    uint32_t format = 0;
    uint32_t segCountX2 = 0;
    if (subtable == 0 || !reader.u16(subtable, format) || format != 4 ||
        !reader.u16(subtable + 6, segCountX2))
        return;
    // Format 4 keeps four parallel arrays with one 2-byte entry for each segment: end codes, start
    // codes, deltas and range offsets. The extra 2 skips the padding word after the end codes.
    uint32_t const segments = segCountX2 / 2;
    uint32_t const ends = subtable + 14;
    uint32_t const starts = ends + segCountX2 + 2;
    uint32_t const deltas = starts + segCountX2;
    uint32_t const rangeOffsets = deltas + segCountX2;
    std::vector<uint32_t> endCodes(segments);
    for (uint32_t s = 0; s < segments; ++s) {
        if (!reader.u16(ends + 2 * s, endCodes[s]))
            return;
    }
    // Only the characters a code page can give are looked up, so a forged map that claims
    // every character costs no more than a real one.
    for (unsigned long const character : zkPDFCodePageTables::getAllCharacters()) {
        // The format sorts segments by end code, so the first end not below the character is the
        // one candidate. With ends 0x7E, 0xFF and 0xFFFF, character 0xA9 falls in the second; if
        // it lies before that segment's start, it is in a gap and has no glyph.
        auto const found = std::lower_bound(endCodes.begin(), endCodes.end(), character);
        if (found == endCodes.end())
            continue;
        uint32_t const s = static_cast<uint32_t>(found - endCodes.begin());
        uint32_t start = 0, delta = 0, rangeOffset = 0;
        if (!reader.u16(starts + 2 * s, start) || !reader.u16(deltas + 2 * s, delta) ||
            !reader.u16(rangeOffsets + 2 * s, rangeOffset) || character < start)
            continue;
        uint32_t glyph = 0;
        if (rangeOffset == 0) {
            // Deltas work modulo 65536, which lets them be negative: character 65 with delta 65507
            // (-29) gives glyph 36.
            glyph = (character + delta) & 0xFFFF;
        } else if (reader.u16(rangeOffsets + 2 * s + rangeOffset +
                                  2 * static_cast<uint32_t>(character - start), glyph) &&
                   glyph != 0) {
            glyph = (glyph + delta) & 0xFFFF;
        }
        if (glyph != 0)
            mCharacterGlyphs[static_cast<uint32_t>(character)] = glyph;
    }
}

void zkPDFFontFile::parseTable_post(zkTableReader& reader, zkPDFFontAttributes& attributes)
{
    if (!selectTable(reader, "post"))
        return;
    double format = 0.0;
    double italicAngle = 0.0;
    short underlinePosition = 0;
    short underlineThickness = 0;
    uint32_t isFixedPitch = 0;
    if (!reader.fixed(0, format) || !reader.fixed(4, italicAngle))
        return;
    attributes.setItalicAngle(italicAngle);
    if (!reader.s16(8, underlinePosition))
        return;
    attributes.setUnderlinePosition(scale(underlinePosition));
    if (!reader.s16(10, underlineThickness))
        return;
    attributes.setUnderlineThickness(scale(underlineThickness));
    if (!reader.u32(12, isFixedPitch))
        return;
    attributes.setIsFixedPitch(isFixedPitch != 0);

    // Format 1 uses the standard Macintosh names in glyph order, and format 2 stores its own list.
    // Other formats leave the map empty, as format 3 does by design, and the character map built
    // by parseTable_cmap is then handed on.
    std::map<zkString_v3, uint32_t> names;
    if (zkMath::abs(format - 1.0) < 0.0001) {
        for (uint32_t i = 0; i < zkPDFFontEncoding::kNumOfMacGlyphNames; ++i)
            names[zkString_v3(zkPDFFontEncoding::kMacGlyphNames[i])] = i;
    } else if (zkMath::abs(format - 2.0) < 0.0001) {
        readGlyphNames(reader, names);
    }
    attributes.setGlyphNames(names);
    // Glyphs without names are found through their characters instead.
    if (names.empty())
        attributes.setCharacterGlyphs(mCharacterGlyphs);
}

// Works in three steps: it reads one name index for each glyph, then the stored names that follow
// the indices, then enters each glyph under its name. An index below the number of standard
// Macintosh names picks one of those; a higher one picks a stored name, counted from there.
void zkPDFFontFile::readGlyphNames(zkTableReader& reader, std::map<zkString_v3, uint32_t>& names)
{
    uint32_t numGlyphs = 0;
    if (!reader.u16(32, numGlyphs))
        return;
    std::vector<uint32_t> indices;
    uint32_t largest = 0;
    uint32_t index = 0;
    for (uint32_t g = 0; g < numGlyphs && reader.u16(34 + 2 * g, index); ++g) {
        indices.push_back(index);
        // Reserved indices must not raise the maximum, because it decides how many stored names
        // are read.
        if (index <= kMaxGlyphNameIndex)
            largest = std::max(largest, index);
    }
    uint32_t const count = largest < zkPDFFontEncoding::kNumOfMacGlyphNames
                               ? 0
                               : largest - zkPDFFontEncoding::kNumOfMacGlyphNames + 1;
    // Filled beforehand so that an index whose text is cut off still finds an entry. As each
    // accepted index is at most largest, the lookup below stays inside this vector.
    std::vector<zkString_v3> newNames(count, zkString_v3(".notdef"));
    uint32_t at = 34 + 2 * numGlyphs;
    for (uint32_t i = 0; i < count; ++i) {
        std::string lengthByte;
        std::string text;
        if (!reader.bytes(at, 1, lengthByte))
            break;
        uint32_t const length = static_cast<unsigned char>(lengthByte[0]);
        if (!reader.bytes(at + 1, length, text))
            break;
        newNames[i] = zkString_v3(text.c_str(), zkString_v3::kEncodingUndefined);
        // Each name is a length byte followed by its text, so a 5-character name at 100 puts the
        // next one at 106.
        at += 1 + length;
    }
    std::set<zkString_v3> entered;
    for (uint32_t g = 0; g < indices.size(); ++g) {
        uint32_t const x = indices[g];
        if (x > kMaxGlyphNameIndex)
            continue;
        zkString_v3 name = x < zkPDFFontEncoding::kNumOfMacGlyphNames
                               ? zkString_v3(zkPDFFontEncoding::kMacGlyphNames[x])
                               : newNames[x - zkPDFFontEncoding::kNumOfMacGlyphNames];
        // Entered under its own name before the Euro renaming below, so a glyph 188 called
        // "uni20AC" is found both by that name and as "Euro". When several glyphs share a name,
        // the last one wins.
        names[name] = g;
        std::wstring const text = name.getWStringSTL();
        if (text.size() > 3) {
            std::wstring const tail = text.substr(text.size() - 4);
            if (tail == L"20AC" || tail == L"20ac")
                name = zkString_v3("Euro");
        }
        // The set serves the trace of repeated names only. The insert stands first so that it runs
        // even when tracing is off.
        if (!entered.insert(name).second && zkLogFile::mDoTrace) {
            zkLogFile::write(zkString_v3(), name);
            zkLogFile::write(zkString_v3("index: "), static_cast<unsigned long>(g));
        }
        names[name] = g;
    }
}

} // namespace zkGRAPH
