/*
 * Finds the file of a named TrueType font, decides whether it is compressed, and reads its bytes.
 * The search joins keys from the font name to each font folder; if the exact style is missing, it
 * falls back to the base font and records which style has to be added. A successful search leads
 * to embedding preparation and then to parsing, and an error message from the first stops the
 * second. The path, style flag and error message are shared state that each run resets before it
 * starts.
 */
#include "zkPDFFontFile.h"

#include <algorithm>
#include <bit>
#include <string>
#include <zkplatform/files.h>
#include <zlib.h>

#include "zkEncodeFlate.h"
#include "zkLogFile.h"
#include "zkPDFConstants.h"
#include "zkPDFFontABC.h"
#include "zkPDFStream.h"
#include "zkSerialize.h"
#include "zkStreamParserBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// A key is joined to a folder as a file name: it must not reach another folder, nor hold
// bytes that no font file name has.
bool isUsableKey(zkString_v3 const& key)
{
    // An empty key would otherwise give a file named only by its extension.
    std::string const text = key.getStringSTL();
    if (text.empty())
        return false;
    // The bytes are read as unsigned, since with a signed char every byte from 0x80 up would be
    // negative, fall below 0x20 and rule out names with accented letters.
    for (unsigned char c : text) {
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// The flag is tested here, but arguments are evaluated before the call. Where building the value
// is costly, setUp tests the flag itself first.
void trace(char const* label, zkString_v3 const& value)
{
    if (zkLogFile::mDoTrace)
        zkLogFile::write(zkString_v3(label), value);
}

// The tags with which sfnt files begin: TrueType, CFF-based OpenType, Apple TrueType, Type 1.
bool beginsAsFont(uint32_t tag)
{
    return tag == 0x00010000 || tag == 0x4F54544F || tag == 0x74727565 || tag == 0x74797031;
}

} // namespace

// Touches no file: the path stays empty until setUp finds one. Big-endian is the default because
// sfnt data is stored that way.
zkPDFFontFile::zkPDFFontFile(long fontType, zkPDFFontName const& fontName, bool doEmbedFont)
    : mFontType(static_cast<int32_t>(fontType)), mName(fontName), mIsFileCompressed(false),
      mFilterType(zkPDFStream::kFilterFlate), mFontScalingFactor(1.0), mDoEmbedFont(doEmbedFont),
      mIsEmbeddingAllowed(true), mIsCompactFontFormat(false), mIsBigEndian(true),
      mAddStyleFlag(kAddStyleFlagNone), mMinCharIndex(32), mMaxCharIndex(65535),
      mNumberOfGlyphs(0), mNumberOfHMetrics(0), mIndexToLocFormat(0),
      mObjectID(zkPDFConstants::kUndefined)
{
}

// Identity is type and name only, so two objects that differ in their embedding flag or in the
// file found still compare equal.
bool zkPDFFontFile::operator==(zkPDFFontFile const& other) const
{
    return mFontType == other.mFontType && mName == other.mName;
}

bool zkPDFFontFile::operator!=(zkPDFFontFile const& other) const
{
    return !(*this == other);
}

// The order sets the priority: folder first, then key, then ".ttf" before ".otf". Two folders and
// two usable keys give eight names. Folder and key are joined without a separator, so the folder
// text must end in its own slash.
std::vector<zkString_v3> zkPDFFontFile::candidates(std::vector<zkString_v3> const& keys)
{
    std::vector<zkString_v3> names;
    for (std::string const& folder : zkplatform::fontFolders()) {
        for (zkString_v3 const& key : keys) {
            if (!isUsableKey(key))
                continue;
            for (char const* extension : {".ttf", ".otf"})
                names.push_back(zkString_v3(folder + key.getStringSTL() + extension));
        }
    }
    return names;
}

zkString_v3 zkPDFFontFile::findFirst(std::vector<zkString_v3> const& names)
{
    // All exact names are tried before any inexact one, so an exact match in the last folder wins
    // over a differently capitalized file in the first.
    for (zkString_v3 const& name : names) {
        trace("name: ", name);
        zkplatform::ForkReader reader;
        if (reader.open(zkplatform::FileSpec{name.getStringSTL()}) == zkplatform::kFileNoError)
            return name;
    }
    // Font files are often named with capitals ("Times New Roman.ttf") that the lower-case
    // keys do not have.
    for (zkString_v3 const& name : names) {
        std::string const path = name.getStringSTL();
        // "/fonts/arial.ttf" splits into "/fonts/" and "arial.ttf". Without a slash, npos + 1
        // wraps to 0, which gives an empty folder and the whole text as the file name.
        std::size_t const slash = path.rfind('/');
        std::string const found =
            zkplatform::findFileIgnoringCase(path.substr(0, slash + 1), path.substr(slash + 1));
        zkplatform::ForkReader reader;
        if (!found.empty() && reader.open(zkplatform::FileSpec{found}) == zkplatform::kFileNoError)
            return zkString_v3(found);
    }
    return zkString_v3();
}

bool zkPDFFontFile::isCompressedFile(zkString_v3 const& path) const
{
    // The ".z" may stand anywhere in the path, even in a folder name, so it only makes compression
    // possible; the first four bytes decide.
    if (path.getStringSTL().rfind(".z") == std::string::npos)
        return false;
    // The second argument is true when the file's byte order differs from the machine's, as for
    // big-endian data on a little-endian processor.
    zkStreamParserBinary parser(path, mIsBigEndian != (std::endian::native == std::endian::big));
    uint32_t const tag = static_cast<uint32_t>(parser.readUInt32());
    // A file too short for a tag also counts as compressed, so it fails later in decoding with a
    // message instead of passing as a plain font.
    return !(parser.isGood() && beginsAsFont(tag));
}

// An empty mFilePath afterwards means that no file was found or the type is not TrueType; neither
// sets an error message here.
void zkPDFFontFile::setUp(zkPDFFontAttributes& attributes)
{
    // Each run reports its own errors, not those of an earlier one.
    mErrorMsg = zkString_v3();
    mFilePath = zkString_v3();
    mAddStyleFlag = kAddStyleFlagNone;
    if (mFontType != zkPDFFontABC::kTrueType)
        return;
    if (zkLogFile::mDoTrace)
        zkLogFile::write(mName.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                         zkSerialize::kAddAllSubLevels, 0, zkString_v3()));
    trace("fontKey: ", mName.getFontKey());
    trace("fontKey2: ", mName.getFontKey2());

    std::vector<zkString_v3> keys{mName.getFontKey()};
    if (mName.hasFontKey2())
        keys.push_back(mName.getFontKey2());
    std::vector<zkString_v3> const first = candidates(keys);
    if (zkLogFile::mDoTrace) {
        zkStreamStringOut list;
        for (zkString_v3 const& name : first)
            list << name << " ";
        trace("fileNames: ", list.getString());
    }
    mFilePath = findFirst(first);
    trace("mFilePath1: ", mFilePath);

    // The fallback runs only for styled fonts, as a regular one has no simpler base to try. The
    // flag is set only if the base file exists, so a bold font found directly keeps
    // kAddStyleFlagNone and is not emboldened twice.
    if (mFilePath.isEmpty() && !mName.isRegular()) {
        mFilePath = findFirst(candidates({mName.getFontKeyBase()}));
        if (!mFilePath.isEmpty()) {
            bool const bold = mName.getIsBold();
            bool const italic = mName.getIsItalic();
            mAddStyleFlag = bold && italic ? kAddStyleFlagBoldItalic
                            : bold         ? kAddStyleFlagBold
                                           : kAddStyleFlagItalic;
        }
    }
    trace("mFilePath: ", mFilePath);
    if (zkLogFile::mDoTrace)
        zkLogFile::write(zkString_v3("mAddStyleFlag: "), static_cast<long>(mAddStyleFlag));
    if (mFilePath.isEmpty())
        return;
    mIsFileCompressed = isCompressedFile(mFilePath);
    prepareFontEmbedding();
    if (mErrorMsg.isEmpty())
        parseTTFFile(attributes);
}

// Returns an empty string on success and the error text otherwise. It reports through the result
// because the method is const and cannot set mErrorMsg.
zkString_v3 zkPDFFontFile::readFontBytes(zkStreamParserBinary& parser,
                                         std::vector<unsigned char>& bytes) const
{
    std::vector<unsigned char> raw;
    parser.readAll(raw);
    if (!parser.isGood())
        return zkString_v3("Unable to read font file: ") + mFilePath;
    if (!mIsFileCompressed) {
        bytes.swap(raw);
        return zkString_v3();
    }
    // Room for five times the compressed size first, then for the largest font there is.
    zkEncodeFlate flate;
    // 40,000 compressed bytes get a first buffer of 200,000, which avoids reserving the maximum
    // for every font.
    unsigned long const first = std::min<unsigned long>(raw.size() * 5, kMaxFontFileSize);
    if (flate.decode(bytes, first, raw))
        return zkString_v3();
    // Z_BUF_ERROR is the one failure that more room can cure; damaged data would fail again. If
    // the first buffer already had the maximum size, a second try would be pointless.
    if (first < kMaxFontFileSize && flate.getError() == Z_BUF_ERROR &&
        flate.decode(bytes, kMaxFontFileSize, raw))
        return zkString_v3();
    return zkString_v3("Unable to decode font file: ") + mFilePath;
}

int32_t zkPDFFontFile::scale(short value) const
{
    return scaleLength(value);
}

int32_t zkPDFFontFile::scaleLength(long value) const
{
    double const product = static_cast<double>(value) * mFontScalingFactor;
    // The cast cuts toward zero, so half is added with the value's sign to round halves away from
    // zero. With a factor of 0.5, 3 gives 1.5 + 0.5 = 2 and -3 gives -2.
    return static_cast<int32_t>(value >= 0 ? product + 0.5 : product - 0.5);
}

bool zkPDFFontFile::hasTable(zkString_v3 const& tag) const
{
    // count() adds no entry, whereas operator[] would create the table with offset 0 and make
    // later checks succeed.
    return mTableOffsets.count(tag) != 0;
}

bool zkPDFFontFile::hasFontDataLength(zkString_v3 const& key) const
{
    return mFontDataLengths.count(key) != 0;
}

zkString_v3 zkPDFFontFile::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kAddStyleFlagNone", static_cast<long>(kAddStyleFlagNone));
        writer.addConstant(out, "tSInt", "kAddStyleFlagBold", static_cast<long>(kAddStyleFlagBold));
        writer.addConstant(out, "tSInt", "kAddStyleFlagItalic", static_cast<long>(kAddStyleFlagItalic));
        writer.addConstant(out, "tSInt", "kAddStyleFlagBoldItalic",
                           static_cast<long>(kAddStyleFlagBoldItalic));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mFontType", static_cast<long>(mFontType));
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // The name is one level deeper: with levels at 1 it receives 0. A negative count never
        // reaches 0 on the way down.
        out << mName.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mFilePath", mFilePath);
        writer.addVariable(out, "tBool", "mIsFileCompressed", mIsFileCompressed);
        writer.addVariable(out, "tSInt", "mFilterType", static_cast<long>(mFilterType));
        writer.addVariable(out, "zkString_v3", "mDecodeParms", mDecodeParms);
        writer.addVariable(out, "tReal", "mFontScalingFactor", mFontScalingFactor);
        // Both maps are written as bare "key | value" lines, offsets first and then lengths, with
        // no heading to part them.
        for (auto const* entries : {&mTableOffsets, &mFontDataLengths}) {
            for (auto const& [key, value] : *entries)
                out << key << " | " << static_cast<unsigned long>(value) << "\n";
        }
        writer.addVariable(out, "tSInt", "mAddStyleFlag", static_cast<long>(mAddStyleFlag));
        writer.addVariable(out, "tUInt", "mMinCharIndex", static_cast<unsigned long>(mMinCharIndex));
        writer.addVariable(out, "tUInt", "mMaxCharIndex", static_cast<unsigned long>(mMaxCharIndex));
        writer.addVariable(out, "tUInt", "mNumberOfGlyphs", static_cast<unsigned long>(mNumberOfGlyphs));
        writer.addVariable(out, "tUInt", "mNumberOfHMetrics", static_cast<unsigned long>(mNumberOfHMetrics));
        writer.addVariable(out, "tUInt", "mIndexToLocFormat", static_cast<unsigned long>(mIndexToLocFormat));
        writer.addVariable(out, "zkString_v3", "mErrorMsg", mErrorMsg);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
