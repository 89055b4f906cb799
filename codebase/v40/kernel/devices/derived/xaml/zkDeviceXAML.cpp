#include "zkDeviceXAML.h"

#include "zkImageProperties.h"
#include "zkStreamBinary.h"

namespace zkGRAPH {

namespace {

zkString_v3 text(std::string const& narrow)
{
    return zkString_v3(narrow, zkString_v3::kEncodingUndefined);
}

} // namespace

zkDeviceXAML::zkDeviceXAML(zkSettings const& settings, zkSize2D const& drawingSize,
                           zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata), mNumOfOpenViews(0)
{
}

zkDeviceXAML::~zkDeviceXAML() = default;

long zkDeviceXAML::getClassID() const { return kDeviceXAML; }

std::string zkDeviceXAML::toNumberText(double value)
{
    return formatNumber(value, value);
}

void zkDeviceXAML::add(zkString_v3 const& piece)
{
    std::vector<unsigned char> const bytes = piece.getUTF8();
    mDocument.insert(mDocument.end(), bytes.begin(), bytes.end());
}

zkString_v3 zkDeviceXAML::getPropertyValuePair(zkString_v3 const& name,
                                               zkString_v3 const& value) const
{
    return text(" ") + name + text("=\"") + value + text("\"");
}

zkString_v3 zkDeviceXAML::getXMLHeader() const
{
    return text("<?xml") + getPropertyValuePair(text("version"), text(kXMLVersion)) +
           getPropertyValuePair(text("encoding"), text(kXMLEncoding)) + text("?>\n");
}

zkString_v3 zkDeviceXAML::getGeneratorComment() const
{
    std::wstring name, address;
    getGeneratorTexts(name, address);
    if (name.empty() && address.empty())
        return zkString_v3();
    std::wstring comment = L"<!-- Generator:";
    if (!name.empty())
        comment += L" " + name;
    if (!address.empty())
        comment += L" - " + address;
    comment += L" -->\n";
    return zkString_v3(comment);
}

zkString_v3 zkDeviceXAML::getComment(zkDictionary const& metadata) const
{
    if (!metadata.hasProperty(zkDictionary::kKeyXAMLComment) ||
        metadata.getProperty(zkDictionary::kKeyXAMLComment).isEmpty())
        return zkString_v3();
    return text("<!-- ") + metadata.getProperty(zkDictionary::kKeyXAMLComment) + text(" -->\n");
}

zkString_v3 zkDeviceXAML::getOpenPage() const
{
    return text("<Page\n") + getPropertyValuePair(text("xmlns"), text(kWPFNamespace)) +
           text("\n") + getPropertyValuePair(text("xmlns:x"), text(kXAMLNamespace)) +
           text(">\n");
}

zkString_v3 zkDeviceXAML::getOpenCanvas() const
{
    return text("<Canvas") +
           getPropertyValuePair(text("Width"), text(toNumberText(getDrawingWidth()))) +
           getPropertyValuePair(text("Height"), text(toNumberText(getDrawingHeight()))) +
           text(">\n");
}

zkString_v3 zkDeviceXAML::getCloseCanvas() const { return text("</Canvas>\n"); }

zkString_v3 zkDeviceXAML::getClosePage() const { return text("</Page>\n"); }

void zkDeviceXAML::open()
{
    mDocument.clear();
    add(getXMLHeader());
    if (kDoAddGeneratorComment)
        add(getGeneratorComment());
    add(getComment(mMetadata));
    add(getOpenPage());
    add(getOpenCanvas());
}

void zkDeviceXAML::openView(zkObjView2D const*)
{
    // Views carry their bounds in the drawing objects, which do not reach this device yet.
}

void zkDeviceXAML::closeView()
{
    if (mNumOfOpenViews == 0)
        return;
    add(getCloseCanvas());
    --mNumOfOpenViews;
}

void zkDeviceXAML::close()
{
    while (mNumOfOpenViews > 0)
        closeView();
    add(getCloseCanvas());
    add(getClosePage());
}

void zkDeviceXAML::getOutput(zkStreamBinary& stream) const
{
    fillOutput(stream, zkImageProperties::kImageFormatXAML, mDocument);
}

} // namespace zkGRAPH
