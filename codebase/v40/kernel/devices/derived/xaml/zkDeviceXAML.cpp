/*
 * Collects a XAML document as text in one stream that the calls append to in document order.
 * open() writes everything up to the drawing's canvas, openView() and closeView() nest further
 * canvases inside it, and close() ends whatever is still open before the page. The list of open
 * views ties start tags to end tags. The getters only compose text and leave the document alone,
 * while the path writers append to it. getOutput() hands over the bytes collected so far, so it
 * gives a complete document only after close().
 */
#include "zkDeviceXAML.h"

#include "zkImageProperties.h"
#include "zkObjView2D.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"
#include "zkXAMLFormat.h"

namespace zkGRAPH {

namespace {

zkString_v3 text(std::string const& narrow)
{
    return zkString_v3(narrow, zkString_v3::kEncodingUndefined);
}

} // namespace

zkDeviceXAML::zkDeviceXAML(zkSettings const& settings, zkSize2D const& drawingSize,
                           zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata)
{
}

zkDeviceXAML::~zkDeviceXAML() = default;

long zkDeviceXAML::getClassID() const { return kDeviceXAML; }

void zkDeviceXAML::add(zkString_v3 const& piece) { mDocument.addString(piece); }

zkString_v3 zkDeviceXAML::getPropertyValuePair(zkString_v3 const& name,
                                               zkString_v3 const& value) const
{
    // Starts with a space, so pairs can follow an element name or each other directly: Width and
    // 100 give a space and then Width="100". The value goes between the quotes unchanged, so it
    // must already be fit for an attribute.
    return text(" ") + name + text("=\"") + value + text("\"");
}

zkString_v3 zkDeviceXAML::getXMLHeader() const
{
    return text("<?xml") + getPropertyValuePair(text("version"), text(kXMLVersion)) +
           getPropertyValuePair(text("encoding"), text(kXMLEncoding)) + text("?>\n");
}

zkString_v3 zkDeviceXAML::getGeneratorComment() const
{
    std::wstring const comment = composeGeneratorComment(true);
    return comment.empty() ? zkString_v3() : zkString_v3(comment + L"\n");
}

zkString_v3 zkDeviceXAML::getComment(zkDictionary const& metadata) const
{
    // An absent or empty entry gives an empty string, so open() can add the result without a test
    // and no empty comment appears.
    if (!metadata.hasProperty(zkDictionary::kKeyXAMLComment) ||
        metadata.getProperty(zkDictionary::kKeyXAMLComment).isEmpty())
        return zkString_v3();
    // XML does not allow a double hyphen inside a comment, so the metadata text goes through
    // toCommentText() before it is put between the markers.
    std::wstring const comment =
        toCommentText(metadata.getProperty(zkDictionary::kKeyXAMLComment).getWStringSTL(), true);
    return text("<!-- ") + zkString_v3(comment) + text(" -->\n");
}

zkString_v3 zkDeviceXAML::getOpenPage() const
{
    return text("<Page\n") + getPropertyValuePair(text("xmlns"), text(kWPFNamespace)) +
           text("\n") + getPropertyValuePair(text("xmlns:x"), text(kXAMLNamespace)) +
           text(">\n");
}

zkString_v3 zkDeviceXAML::getOpenCanvas() const
{
    // This outer canvas is not entered in mOpenViews; its end tag comes from close(), not from
    // closeView().
    return text("<Canvas") +
           getPropertyValuePair(text("Width"), text(zkXAMLFormat::toString(getDrawingWidth()))) +
           getPropertyValuePair(text("Height"), text(zkXAMLFormat::toString(getDrawingHeight()))) +
           text(">\n");
}

zkString_v3 zkDeviceXAML::getCloseCanvas() const { return text("</Canvas>\n"); }

zkString_v3 zkDeviceXAML::getClosePage() const { return text("</Page>\n"); }

void zkDeviceXAML::open()
{
    // Drops the text of an earlier run, so the XML declaration stands at the very start, where XML
    // requires it.
    mDocument.clear();
    add(getXMLHeader());
    if (kDoAddGeneratorComment)
        add(getGeneratorComment());
    add(getComment(mMetadata));
    add(getOpenPage());
    add(getOpenCanvas());
}

void zkDeviceXAML::openView(zkObjView2D const* view)
{
    if (view)
        openCanvas(view->getBounds());
}

void zkDeviceXAML::openCanvas(zkRect2D const& bounds)
{
    if (bounds.isEmpty())
        return;
    auto number = [](double value) { return text(zkXAMLFormat::toString(value)); };
    add(text("<Canvas") + getPropertyValuePair(text("Canvas.Left"), number(bounds.getLeft())) +
        getPropertyValuePair(text("Canvas.Top"), number(bounds.getTop())) +
        getPropertyValuePair(text("Width"), number(bounds.getWidth())) +
        getPropertyValuePair(text("Height"), number(bounds.getHeight())) + text(">\n"));
    // Recorded only once the start tag is written, so each entry stands for one end tag still due.
    mOpenViews.push_back(bounds);
}

void zkDeviceXAML::closeView()
{
    // With no nested canvas open nothing is written, so a surplus call cannot end the drawing's
    // own canvas early.
    if (mOpenViews.empty())
        return;
    add(getCloseCanvas());
    mOpenViews.pop_back();
}

void zkDeviceXAML::close()
{
    // Nested canvases must end before the outer one. With two views still open this gives three
    // canvas end tags in all, then the page's.
    while (!mOpenViews.empty())
        closeView();
    add(getCloseCanvas());
    add(getClosePage());
}

void zkDeviceXAML::writePathOpen() { add(text("<Path>\n")); }

void zkDeviceXAML::writePathClose() { add(text("</Path>\n")); }

void zkDeviceXAML::writePathGeometry(zkPath2D const& path)
{
    zkString_v3 geometry = text("<Path.Data>\n<PathGeometry");
    // WPF takes EvenOdd when the attribute is absent, so only the non-zero rule has to be written.
    if (path.getFillRule() == zkPath2D::kFillRuleNonZero)
        geometry = geometry + getPropertyValuePair(text("FillRule"), text("NonZero"));
    add(geometry + getPropertyValuePair(text("Figures"), text(zkXAMLFormat::toPathMarkup(path))) +
        text("/>\n</Path.Data>\n"));
}

void zkDeviceXAML::getOutput(zkStreamBinary& stream) const
{
    fillOutput(stream, zkImageProperties::kImageFormatXAML, mDocument.getData());
}

zkString_v3 zkDeviceXAML::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // Ends the descent: the base class below is asked with one level less.
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kSourceName = "zkDeviceXAML";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tChar", "kXMLVersion[]   ", kXMLVersion);
        writer.addConstant(out, "tChar", "kXMLEncoding[]  ", kXMLEncoding);
        writer.addConstant(out, "tChar", "kXAMLNamespace[]", kXAMLNamespace);
        writer.addConstant(out, "tChar", "kWPFNamespace[] ", kWPFNamespace);
        writer.addConstant(out, "tBool", "kDoAddGeneratorComment", kDoAddGeneratorComment);
    }
    if (writer.doAddVariables())
        out << zkDevice_ABC::serialize(target, what, levels - 1, indent + 1,
                                       writer.getNewPath(path, kSourceName));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
