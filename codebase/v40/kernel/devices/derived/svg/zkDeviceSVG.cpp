/*
 * Builds an SVG document from pieces gathered in separate buffers for scripts, definitions,
 * objects and tooltips. open empties the buffers, drawing code appends to them in any order, and
 * close joins them in the order the document needs, then compresses the result if asked to.
 * getOutput hands over the main buffer, so it has the whole document only after close. mFormat is
 * shared with the SVG helpers and decides on line breaks and on whether styles are written as
 * attributes or as a style text.
 */
#include "zkDeviceSVG.h"

#include <string>

#include "zkDictionary.h"
#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkPath2D.h"
#include "zkSVGConstants.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The text under a key, or an empty text when the dictionary has none.
zkString_v3 textOf(zkDictionary const& metadata, long key)
{
    return metadata.hasProperty(key) ? metadata.getProperty(key) : zkString_v3();
}

} // namespace

// The helpers are built from mFormat, so it must be declared before them in the class: members are
// initialised in the order of their declaration, not of this list.
zkDeviceSVG::zkDeviceSVG(zkSettings const& settings, zkSize2D const& drawingSize,
                         zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata),
      mFormat(kDefaultDoMinify, kDefaultSpecifyStylesAsAttributes), mSVGText(mFormat), mSVGGradient(mFormat),
      mSVGPattern(mFormat), mSVGEffects(mFormat), mSVGClipPath(mFormat), mSVGClipMask(mFormat),
      mSVGAnimation(mFormat), mSVGTooltip(mFormat), mAddGeneratorComment(kDefaultAddGeneratorComment),
      mDoCompress(kDefaultDoCompress), mIndentLevel(0), mElementCounter(0)
{
}

zkDeviceSVG::~zkDeviceSVG() = default;

long zkDeviceSVG::getClassID() const { return kDeviceSVG; }

void zkDeviceSVG::addLineBreak(zkSVGStream& buffer) const
{
    if (!mFormat.getDoMinify())
        buffer.addLineBreak();
}

// Needed before a device is used again, because close appends to mBuffer without emptying it. The
// indent level and the element counter keep their values here.
void zkDeviceSVG::open()
{
    mBuffer.clear();
    mScriptBuffer.clear();
    mDefsBuffer.clear();
    mObjectBuffer.clear();
    mTooltipBuffer.clear();
}

// mClipping holds one counter for each open view, and its value is the number of clip groups still
// open in that view. Closing an inner view with two clips writes three closing tags, two for the
// clips and one for the view itself; the outermost view with two clips writes two.
void zkDeviceSVG::closeView()
{
    if (!mClipping.hasCounter())
        return;
    while (mClipping.getCounterValue() > 0) {
        mObjectBuffer.addString(svgText("</g>"));
        addLineBreak(mObjectBuffer);
        --mIndentLevel;
        mClipping.decreaseCounter();
    }
    // Removed before the next test, so that hasCounter tells whether another view lies around this
    // one.
    mClipping.removeCounter();
    if (mClipping.hasCounter()) {
        // The view's own group within the view around it.
        mObjectBuffer.addString(svgText("</g>"));
        addLineBreak(mObjectBuffer);
        --mIndentLevel;
    }
}

void zkDeviceSVG::close()
{
    // Ends because each closeView removes one counter. It has to run before the buffers are
    // joined, since it writes the missing closing tags into mObjectBuffer.
    while (mClipping.hasCounter())
        closeView();
    addXMLHeader();
    addGeneratorComment();
    addBufferComment(mMetadata);
    addSVGOpen();
    addSVGMetadata();
    // The wrapper is written only around real content; otherwise a document without scripts would
    // still load core.js and start it.
    if (!mScriptBuffer.isEmpty()) {
        addScriptsOpen();
        mBuffer.addData(mScriptBuffer.getData());
        addScriptsClose();
    }
    if (!mDefsBuffer.isEmpty()) {
        addDefsOpen();
        mBuffer.addData(mDefsBuffer.getData());
        addDefsClose();
    }
    // Called without a test, as the open and close methods for objects and tooltips check their
    // buffers themselves.
    addObjectsOpen();
    mBuffer.addData(mObjectBuffer.getData());
    addObjectsClose();
    addTooltipsOpen();
    mBuffer.addData(mTooltipBuffer.getData());
    addTooltipsClose();
    addSVGClose();
    if (!mDoCompress)
        return;
    std::vector<unsigned char> compressed;
    // The whole document is compressed at once, so nothing may be appended to mBuffer afterwards.
    // If encoding fails, the exception leaves before setData and the plain text stays in place.
    if (!zkEncodeFlate().encode(compressed, mBuffer.getData()))
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "close", __FILE__,
                          zkDictionary());
    mBuffer.setData(compressed);
}

void zkDeviceSVG::getOutput(zkStreamBinary& stream) const
{
    fillOutput(stream, zkImageProperties::kImageFormatSVG, mBuffer.getData());
}

void zkDeviceSVG::addBufferString(zkString_v3 const& value) { mBuffer.addString(value); }

void zkDeviceSVG::addScriptBufferString(zkString_v3 const& value) { mScriptBuffer.addString(value); }

void zkDeviceSVG::addDefsBufferString(zkString_v3 const& value) { mDefsBuffer.addString(value); }

void zkDeviceSVG::addObjectBufferString(zkString_v3 const& value) { mObjectBuffer.addString(value); }

// Tooltips have a buffer of their own so that they follow the objects in the document: SVG paints
// later elements over earlier ones.
void zkDeviceSVG::addTooltipBufferString(std::vector<zkObjTooltips> const& tooltips,
                                         zkString_v3 const& elementID)
{
    mTooltipBuffer.addString(mSVGTooltip.getDefinition(tooltips, elementID));
}

void zkDeviceSVG::addBufferOptionalLineBreak() { addLineBreak(mBuffer); }

void zkDeviceSVG::addScriptBufferOptionalLineBreak() { addLineBreak(mScriptBuffer); }

void zkDeviceSVG::addDefsBufferOptionalLineBreak() { addLineBreak(mDefsBuffer); }

void zkDeviceSVG::addObjectBufferOptionalLineBreak() { addLineBreak(mObjectBuffer); }

void zkDeviceSVG::addObjectBufferOptionalIndent()
{
    // Two levels give two tabs. The test for a positive level also keeps a negative one from
    // turning into a huge count in the cast.
    if (!mFormat.getDoMinify() && mIndentLevel > 0)
        mObjectBuffer.addString(zkString_v3(std::wstring(std::size_t(mIndentLevel), L'\t')));
}

void zkDeviceSVG::addScriptBufferComment(zkString_v3 const& value)
{
    mScriptBuffer.addString(svgText("/* ") + zkString_v3(toCommentText(value.getWStringSTL(), false)) +
                            svgText(" */"));
    addLineBreak(mScriptBuffer);
}

// With the name fill and the value red this gives fill="red" after a blank as an attribute, and
// fill:red as a style, preceded by "; " or, when minified, ";" if a separator is wanted. The first
// property of a style goes without one; attributes ignore the flag. The value is written as it is,
// so callers must escape it.
zkString_v3 zkDeviceSVG::getProperty(zkString_v3 const& name, zkString_v3 const& value,
                                     bool asAttribute, bool withSeparator) const
{
    if (asAttribute)
        return svgText(" ") + name + svgText("=\"") + value + svgText("\"");
    zkString_v3 const separator =
        withSeparator ? svgText(mFormat.getDoMinify() ? ";" : "; ") : zkString_v3();
    return separator + name + svgText(":") + value;
}

// These are true XML attributes such as width or id, so they keep the attribute form whatever
// mFormat says about styles.
void zkDeviceSVG::addBufferProperty(zkString_v3 const& name, zkString_v3 const& value)
{
    mBuffer.addString(getProperty(name, value, true, false));
}

void zkDeviceSVG::addDefsBufferProperty(zkString_v3 const& name, zkString_v3 const& value,
                                        bool withSeparator)
{
    mDefsBuffer.addString(
        getProperty(name, value, mFormat.getSpecifyStylesAsAttributes(), withSeparator));
}

void zkDeviceSVG::addObjectBufferProperty(zkString_v3 const& name, zkString_v3 const& value,
                                          bool withSeparator)
{
    mObjectBuffer.addString(
        getProperty(name, value, mFormat.getSpecifyStylesAsAttributes(), withSeparator));
}

// Opens the text that getStyleClose ends, so the two must be used as a pair around the properties.
// Both are empty when styles are attributes, as each property then brings its own quotes.
zkString_v3 zkDeviceSVG::getStyleOpen() const
{
    return mFormat.getSpecifyStylesAsAttributes() ? zkString_v3() : svgText(" style=\"");
}

zkString_v3 zkDeviceSVG::getStyleClose() const
{
    return mFormat.getSpecifyStylesAsAttributes() ? zkString_v3() : svgText("\"");
}

// The tag is left open so that the geometry and the properties can follow; getPathClose ends it.
zkString_v3 zkDeviceSVG::getPathOpen() const { return svgText("<path"); }

zkString_v3 zkDeviceSVG::getPathGeometry(zkPath2D const& path) const
{
    return svgText(" ") + mFormat.toPath(path);
}

zkString_v3 zkDeviceSVG::getPathClose() const { return svgText("/>") + mFormat.optionalLineBreak(); }

zkString_v3 zkDeviceSVG::getLinkOpen(zkEvents const*) const { return zkString_v3(); }

zkString_v3 zkDeviceSVG::getLinkClose(zkEvents const*) const { return zkString_v3(); }

// Points to the ID that mSVGClipPath gives at the time of the call, so the definition meant has to
// be the current one. An ID of c1 gives clip-path="url(#c1)", as an attribute in either style
// mode.
zkString_v3 zkDeviceSVG::getClipPath() const
{
    return getProperty(svgText("clip-path"), svgText("url(#") + mSVGClipPath.getDefinitionID() + svgText(")"),
                       true, false);
}

zkString_v3 zkDeviceSVG::getClipMask() const
{
    return getProperty(svgText("mask"), svgText("url(#") + mSVGClipMask.getDefinitionID() + svgText(")"),
                       true, false);
}

// An ID from the properties is escaped and used; without one, an underscore and the next counter
// value are taken, as an XML ID can't begin with a digit. The index adds a suffix from the second
// part on: bar stays bar for index 0 and becomes bar_2 for index 1. Each call without a given ID
// uses up a number, so a caller that needs the same ID again must keep the result.
zkString_v3 zkDeviceSVG::getElementID(zkDictionary const& properties, unsigned long index) const
{
    zkString_v3 id = textOf(properties, zkDictionary::kKeyElementID);
    if (id.isEmpty())
        id = svgText("_" + std::to_string(++mElementCounter));
    else
        id = zkSVGFormat::toAttributeValue(id);
    if (index != 0)
        id += svgText("_" + std::to_string(index + 1));
    return getProperty(svgText("id"), id, true, false);
}

// The value goes in unchanged, so any escaping is up to the caller.
void zkDeviceSVG::addElement(zkSVGStream& buffer, char const* name, zkString_v3 const& value)
{
    buffer.addString(svgText(std::string("<") + name + ">"));
    addLineBreak(buffer);
    buffer.addString(value);
    addLineBreak(buffer);
    buffer.addString(svgText(std::string("</") + name + ">"));
    addLineBreak(buffer);
}

// A missing key and an empty text are treated alike: no element is written.
void zkDeviceSVG::addTextElement(zkSVGStream& buffer, zkDictionary const& metadata, long key,
                                 char const* name)
{
    zkString_v3 const value = textOf(metadata, key);
    if (!value.isEmpty())
        addElement(buffer, name, zkSVGFormat::toCharacterData(value));
}

void zkDeviceSVG::addBufferTitle(zkDictionary const& metadata)
{
    addTextElement(mBuffer, metadata, zkDictionary::kKeySVGTitle, "title");
}

void zkDeviceSVG::addDefsBufferTitle(zkDictionary const& metadata)
{
    addTextElement(mDefsBuffer, metadata, zkDictionary::kKeySVGTitle, "title");
}

void zkDeviceSVG::addObjectBufferTitle(zkDictionary const& metadata)
{
    addTextElement(mObjectBuffer, metadata, zkDictionary::kKeySVGTitle, "title");
}

void zkDeviceSVG::addBufferDescription(zkDictionary const& metadata)
{
    addTextElement(mBuffer, metadata, zkDictionary::kKeySVGDescription, "desc");
}

void zkDeviceSVG::addDefsBufferDescription(zkDictionary const& metadata)
{
    addTextElement(mDefsBuffer, metadata, zkDictionary::kKeySVGDescription, "desc");
}

void zkDeviceSVG::addObjectBufferDescription(zkDictionary const& metadata)
{
    addTextElement(mObjectBuffer, metadata, zkDictionary::kKeySVGDescription, "desc");
}

// Unlike a title or a description, the value isn't escaped, so it can carry XML elements of its
// own and has to be well-formed.
void zkDeviceSVG::addBufferMetadata(zkDictionary const& metadata)
{
    zkString_v3 const value = textOf(metadata, zkDictionary::kKeySVGMetadata);
    if (!value.isEmpty())
        addElement(mBuffer, "metadata", value);
}

void zkDeviceSVG::addObjectBufferMetadata(zkDictionary const& metadata)
{
    zkString_v3 const value = textOf(metadata, zkDictionary::kKeySVGMetadata);
    if (!value.isEmpty())
        addElement(mObjectBuffer, "metadata", value);
}

// Puts the text on lines of its own between the comment marks, while addShortComment keeps
// everything on one line. The text passes through toCommentText first, since XML allows no double
// hyphen inside a comment.
void zkDeviceSVG::addBufferComment(zkDictionary const& metadata)
{
    zkString_v3 const value = textOf(metadata, zkDictionary::kKeySVGComment);
    if (value.isEmpty())
        return;
    mBuffer.addString(svgText("<!-- "));
    addLineBreak(mBuffer);
    mBuffer.addString(zkString_v3(toCommentText(value.getWStringSTL(), true)));
    addLineBreak(mBuffer);
    mBuffer.addString(svgText(" -->"));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addShortComment(zkSVGStream& buffer, zkDictionary const& metadata)
{
    zkString_v3 const value = textOf(metadata, zkDictionary::kKeySVGComment);
    if (value.isEmpty())
        return;
    buffer.addString(svgText("<!-- ") + zkString_v3(toCommentText(value.getWStringSTL(), true)) + svgText(" -->"));
    addLineBreak(buffer);
}

void zkDeviceSVG::addDefsBufferComment(zkDictionary const& metadata)
{
    addShortComment(mDefsBuffer, metadata);
}

void zkDeviceSVG::addObjectBufferComment(zkDictionary const& metadata)
{
    addShortComment(mObjectBuffer, metadata);
}

// Writes no id at all when the metadata has none; the generated IDs of getElementID aren't used
// for the root element.
void zkDeviceSVG::addBufferElementID(zkDictionary const& metadata)
{
    zkString_v3 const value = textOf(metadata, zkDictionary::kKeySVGElementID);
    if (!value.isEmpty())
        addBufferProperty(svgText("id"), zkSVGFormat::toAttributeValue(value));
}

// Makes the same three calls as close does itself, so using both would put the header into the
// document twice.
void zkDeviceSVG::addHeader()
{
    addXMLHeader();
    addGeneratorComment();
    addBufferComment(mMetadata);
}

// An XML declaration is valid only at the very start of a document, so nothing may be written to
// mBuffer before it.
void zkDeviceSVG::addXMLHeader()
{
    mBuffer.addString(svgText("<?xml"));
    addBufferProperty(svgText("version"), svgText(zkSVGConstants::kXMLVersion));
    addBufferProperty(svgText("encoding"), svgText(zkSVGConstants::kXMLEncoding));
    mBuffer.addString(svgText("?>"));
    addLineBreak(mBuffer);
}

// A document type declaration belongs before the root element, so it has to be added ahead of
// addSVGOpen.
void zkDeviceSVG::addDocTypeDeclaration()
{
    mBuffer.addString(svgText(std::string("<!DOCTYPE svg PUBLIC \"") + zkSVGConstants::kDTDIdentifier +
                           "\" \"" + zkSVGConstants::kDTDUri + "\">"));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addGeneratorComment()
{
    if (!mAddGeneratorComment)
        return;
    std::wstring const comment = composeGeneratorComment(true);
    if (comment.empty())
        return;
    mBuffer.addString(zkString_v3(comment));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addSVGOpen()
{
    long const n = zkSVGFormat::kMaxDecimalPlacesForGeometry;
    mBuffer.addString(svgText("<svg"));
    addBufferElementID(mMetadata);
    addBufferProperty(svgText("width"), svgText(mFormat.number(getDrawingWidth(), n) + "px"));
    addBufferProperty(svgText("height"), svgText(mFormat.number(getDrawingHeight(), n) + "px"));
    addBufferProperty(svgText("version"), svgText(zkSVGConstants::kSVGVersion));
    addBufferProperty(svgText("baseProfile"), svgText(zkSVGConstants::kSVGBaseProfile));
    addBufferProperty(svgText("xmlns"), svgText(zkSVGConstants::kSVGNamespace));
    // Binds the prefix that the xlink:href in addScriptsOpen relies on; without it the document
    // would not be well-formed.
    addBufferProperty(svgText("xmlns:xlink"), svgText(zkSVGConstants::kXLinkNamespace));
    addBufferProperty(svgText("xmlns:ev"), svgText(zkSVGConstants::kEventsNamespace));
    mBuffer.addString(svgText(">"));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addSVGMetadata()
{
    addBufferTitle(mMetadata);
    addBufferDescription(mMetadata);
    addBufferMetadata(mMetadata);
}

// Loads core.js first, because the code written by addScriptsClose calls Core. The script buffer
// then becomes the body of the object literal zkGRAPH, so its entries must be members of an object
// and not free statements. Inside the CDATA section the characters < and & need no escaping.
void zkDeviceSVG::addScriptsOpen()
{
    if (!mFormat.getDoMinify())
        addBufferCommentDivider(svgText("SCRIPTS"));
    std::string const lb = mFormat.getDoMinify() ? "" : "\n";
    mBuffer.addString(svgText("<script xlink:href=\"core.js\"/>" + lb +
                           "<script type=\"application/ecmascript\"><![CDATA[" + lb +
                           "var zkGRAPH =" + lb + "{" + lb));
}

void zkDeviceSVG::addScriptsClose()
{
    std::string const lb = mFormat.getDoMinify() ? "" : "\n";
    // Closes in reverse order: the object literal, the call that uses it, the CDATA section and
    // the element. Script text with "]]>" in it would end the section too early.
    mBuffer.addString(svgText("};" + lb + "Core.start(zkGRAPH);" + lb + "]]></script>" + lb));
}

void zkDeviceSVG::addDefsOpen()
{
    if (!mFormat.getDoMinify())
        addBufferCommentDivider(svgText("DEFS"));
    mBuffer.addString(svgText("<defs>"));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addDefsClose()
{
    mBuffer.addString(svgText("</defs>"));
    addLineBreak(mBuffer);
}

void zkDeviceSVG::addObjectsOpen()
{
    if (!mObjectBuffer.isEmpty() && !mFormat.getDoMinify())
        addBufferCommentDivider(svgText("OBJECTS"));
}

// The objects' data has been copied by now, but mObjectBuffer still holds it, so the test agrees
// with the one in addObjectsOpen.
void zkDeviceSVG::addObjectsClose()
{
    if (!mObjectBuffer.isEmpty())
        addLineBreak(mBuffer);
}

void zkDeviceSVG::addTooltipsOpen()
{
    if (!mTooltipBuffer.isEmpty() && !mFormat.getDoMinify())
        addBufferCommentDivider(svgText("TOOLTIPS"));
}

void zkDeviceSVG::addTooltipsClose()
{
    if (!mTooltipBuffer.isEmpty())
        addLineBreak(mBuffer);
}

void zkDeviceSVG::addSVGClose()
{
    mBuffer.addString(svgText("</svg>"));
    addLineBreak(mBuffer);
}

// Pads the title to a comment 80 characters wide. DEFS has 4 letters, so 32 tildes go before it
// and 33 after: 5 + 32 + 1 + 4 + 1 + 33 + 4 = 80. The two halves are rounded from numbers one
// apart, so odd and even lengths both fill the line. Titles of 64 to 71 characters get blanks in
// place of tildes, and from 72 on the line grows beyond 80.
void zkDeviceSVG::addBufferCommentDivider(zkString_v3 const& title)
{
    // Measured after toCommentText, because the width must fit the text that is really written.
    std::wstring const name = toCommentText(title.getWStringSTL(), true);
    long const length = static_cast<long>(name.size());
    // The branches below keep the count positive: the longest title padded with tildes, 63
    // characters, still gets 3 on either side.
    auto run = [](long count, wchar_t c) { return std::wstring(std::size_t(count), c); };
    std::wstring divider;
    if (length == 0)
        divider = L"<!-- " + run(71, L'~') + L" -->";
    else if (length < 64)
        divider = L"<!-- " + run((69 - length) / 2, L'~') + L" " + name + L" " +
                  run((70 - length) / 2, L'~') + L" -->";
    else if (length < 72)
        divider = L"<!--" + run((73 - length) / 2, L' ') + name + run((74 - length) / 2, L' ') +
                  L"-->";
    else
        divider = L"<!-- " + name + L" -->";
    // Ends the line before, so that the divider stands on its own.
    addLineBreak(mBuffer);
    mBuffer.addString(zkString_v3(divider));
    addLineBreak(mBuffer);
}

zkString_v3 zkDeviceSVG::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kSourceName =
        "codebase/v40/kernel/devices/derived/svg/sources/zkDeviceSVG";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kDefaultAddGeneratorComment      ", kDefaultAddGeneratorComment);
        writer.addConstant(out, "tBool", "kDefaultSpecifyStylesAsAttributes", kDefaultSpecifyStylesAsAttributes);
        writer.addConstant(out, "tBool", "kDefaultDoCompress               ", kDefaultDoCompress);
        writer.addConstant(out, "tBool", "kDefaultDoMinify                 ", kDefaultDoMinify);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mAddGeneratorComment", mAddGeneratorComment);
        writer.addVariable(out, "tBool", "mDoCompress         ", mDoCompress);
        writer.addVariable(out, "tSInt", "mIndentLevel        ", mIndentLevel);
        // The nested objects get this class's path as their parent, one level less and one more
        // indent.
        zkString_v3 const inner = writer.getNewPath(path, kSourceName);
        out << mSVGText.serialize(target, what, levels - 1, indent + 1, inner);
        out << mSVGGradient.serialize(target, what, levels - 1, indent + 1, inner);
        out << mSVGPattern.serialize(target, what, levels - 1, indent + 1, inner);
        out << mSVGEffects.serialize(target, what, levels - 1, indent + 1, inner);
        out << mSVGClipPath.serialize(target, what, levels - 1, indent + 1, inner);
        out << mSVGClipMask.serialize(target, what, levels - 1, indent + 1, inner);
        // The qualified name calls the base class's version; a plain call would come back to this
        // method.
        out << zkDevice_ABC::serialize(target, what, levels - 1, indent + 1, inner);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
