/*
 * Holds what the concrete devices share: drawing size, settings, metadata, and the helpers that
 * turn these into document text and image properties. Generator comments are built in a chain:
 * getGeneratorTexts reads the metadata, toCommentText cleans each text, and
 * composeGeneratorComment wraps the result for markup or script. fillOutput joins the finished
 * bytes with the format and the rounded drawing size. Dumps go through maskedMetadata, so the
 * stored passwords stay out of them while the device's own metadata keeps the real values.
 */
#include "zkDevice_ABC.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "zkImageProperties.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr double kBitmapResolution = 72.0;

} // namespace

// Adding 0.5 before floor rounds halves up: 2.5 gives 3 and 2.4 gives 2.
unsigned long zkDevice_ABC::toWholeUnits(double value)
{
    double const whole = std::floor(value + 0.5);
    // The negated test also catches NaN, which fails every comparison, so it returns 0 instead of
    // reaching the cast.
    if (!(whole > 0.0))
        return 0;
    // The bound comes before the cast because converting a double that the integer type cannot
    // hold is undefined behaviour.
    return whole >= 4294967295.0 ? 4294967295UL : static_cast<unsigned long>(whole);
}

zkDictionary zkDevice_ABC::maskedMetadata() const
{
    // A dump is no place for the document's passwords.
    zkDictionary masked(mMetadata);
    // Only keys already present are replaced; adding the mask unconditionally would make a
    // document without passwords look protected in the dump.
    for (long const key : {zkDictionary::kKeyPDFOwnerPassword, zkDictionary::kKeyPDFUserPassword})
        if (masked.hasProperty(key))
            masked.addProperty(key, "********");
    return masked;
}

// The reference size starts equal to the drawing size and changes only through setReferenceSize.
zkDevice_ABC::zkDevice_ABC(zkSettings const& settings, zkSize2D const& drawingSize,
                           zkDictionary const& metadata)
    : mSettings(settings), mDrawingSize(drawingSize), mReferenceSize(drawingSize),
      mMetadata(metadata), mIsBitmap(false),
      mBitmapResolution(kBitmapResolution, kBitmapResolution)
{
}

zkDevice_ABC::~zkDevice_ABC() = default;

zkRect2D zkDevice_ABC::getDrawingRect() const
{
    return zkRect2D(0.0, 0.0, mDrawingSize.getWidth(), mDrawingSize.getHeight());
}

std::string zkDevice_ABC::formatNumber(double value, double shown)
{
    // The zero test looks at value, not shown, so a tiny negative number becomes "0" and never
    // "-0".
    if (std::fabs(value) < 0.000001)
        return "0";
    std::ostringstream out;
    // The classic locale keeps the decimal separator a point and adds no digit grouping, whatever
    // the global locale is.
    out.imbue(std::locale::classic());
    out << shown;
    if (out.str().find('e') == std::string::npos)
        return out.str();
    // With both arguments 1234567, the default notation gives "1.23457e+06", so the result becomes
    // "1234567.000000". This branch prints value, not shown.
    std::ostringstream fixed;
    fixed.imbue(std::locale::classic());
    fixed << std::fixed << std::setprecision(6) << value;
    return fixed.str();
}

zkSettingsText const& zkDevice_ABC::getTextSettings() const
{
    return mSettings.getTextSettings();
}

zkSettingsGraphics const& zkDevice_ABC::getGraphicsSettings() const
{
    return mSettings.getGraphicsSettings();
}

zkString_v3 zkDevice_ABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kSourceName = "zkDevice_ABC";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kDeviceGDIPlus", kDeviceGDIPlus);
        writer.addConstant(out, "tSInt", "kDeviceQuartz ", kDeviceQuartz);
        writer.addConstant(out, "tSInt", "kDeviceLinux  ", kDeviceLinux);
        writer.addConstant(out, "tSInt", "kDevicePDF    ", kDevicePDF);
        writer.addConstant(out, "tSInt", "kDeviceSVG    ", kDeviceSVG);
        writer.addConstant(out, "tSInt", "kDeviceSWF    ", kDeviceSWF);
        writer.addConstant(out, "tSInt", "kDeviceXAML   ", kDeviceXAML);
        writer.addConstant(out, "tSInt", "kDeviceJS     ", kDeviceJS);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkSize2D", "mDrawingSize     ", mDrawingSize);
        writer.addVariable(out, "zkSize2D", "mReferenceSize   ", mReferenceSize);
        writer.addVariable(out, "tBool   ", "mIsBitmap        ", mIsBitmap);
        writer.addVariable(out, "zkSize2D", "mBitmapResolution", mBitmapResolution);
        writer.addVariable(out, "zkMetadata", "mMetadata", maskedMetadata().toString());
        // The nested dump gets one level less, so at levels 1 the settings receive 0.
        out << mSettings.serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, kSourceName));
    }
    writer.addCloseClass(out);
    return out.getString();
}

std::wstring zkDevice_ABC::toCommentText(std::wstring const& text, bool isMarkup)
{
    std::wstring result;
    result.reserve(text.size());
    for (wchar_t const ch : text) {
        wchar_t c = isXMLChar(static_cast<std::uint32_t>(ch)) ? ch : wchar_t(0xFFFD);
        // The comparison uses the last character written, not the last one read, so each inserted
        // blank counts. In markup "---" becomes "- - -".
        wchar_t const last = result.empty() ? L'\0' : result.back();
        // "--" may not stand in a markup comment; "*/" ends a script comment, and "</" or
        // "<!" in a script would end or confuse the page element that embeds it.
        bool const breaks = isMarkup ? (last == L'-' && c == L'-')
                                     : ((last == L'*' && c == L'/') ||
                                        (last == L'<' && (c == L'/' || c == L'!')));
        if (breaks)
            result += L' ';
        result += c;
    }
    return result;
}

void zkDevice_ABC::getGeneratorTexts(std::wstring& name, std::wstring& address) const
{
    name.clear();
    address.clear();
    if (mMetadata.hasProperty(zkDictionary::kKeyProductName)) {
        name = mMetadata.getProperty(zkDictionary::kKeyProductName).getWStringSTL();
        // A version is used only together with a product name; alone it is ignored.
        if (mMetadata.hasProperty(zkDictionary::kKeyProductVersion))
            name += L" " + mMetadata.getProperty(zkDictionary::kKeyProductVersion).getWStringSTL();
    }
    // The product address wins over the company address whenever its key exists, even if its text
    // is empty.
    if (mMetadata.hasProperty(zkDictionary::kKeyProductURL))
        address = mMetadata.getProperty(zkDictionary::kKeyProductURL).getWStringSTL();
    else if (mMetadata.hasProperty(zkDictionary::kKeyCompanyURL))
        address = mMetadata.getProperty(zkDictionary::kKeyCompanyURL).getWStringSTL();
}

std::wstring zkDevice_ABC::composeGeneratorComment(bool isMarkup) const
{
    std::wstring name, address;
    getGeneratorTexts(name, address);
    if (name.empty() && address.empty())
        return std::wstring();
    std::wstring comment = isMarkup ? L"<!-- Generator:" : L"/* Generator:";
    if (!name.empty())
        comment += L" " + toCommentText(name, isMarkup);
    if (!address.empty())
        comment += L" - " + toCommentText(address, isMarkup);
    // The blank before the closer matters: a text ending in "-" or "*" would otherwise run into
    // it.
    return comment + (isMarkup ? L" -->" : L" */");
}

void zkDevice_ABC::fillOutput(zkStreamBinary& stream, long imageFormat,
                              std::vector<unsigned char> const& bytes) const
{
    // Starting from the stream's current properties keeps those not set here.
    zkImageProperties properties = stream.getImageProperties();
    properties.setImageFormatID(imageFormat);
    properties.setWidth(toWholeUnits(getDrawingWidth()));
    properties.setHeight(toWholeUnits(getDrawingHeight()));
    stream.setImageProperties(properties);
    stream.setData(bytes);
}

} // namespace zkGRAPH
