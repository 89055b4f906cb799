#include "zkDevice_ABC.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "zkImageProperties.h"
#include "zkRect2D.h"
#include "zkStreamBinary.h"

namespace zkGRAPH {

namespace {

constexpr double kBitmapResolution = 72.0;

// Whole units, half up; negative sizes become 0 and the 32-bit range bounds the rest.
unsigned long wholeSize(double value)
{
    double const whole = std::floor(value + 0.5);
    if (!(whole > 0.0))
        return 0;
    return whole >= 4294967295.0 ? 4294967295UL : static_cast<unsigned long>(whole);
}

} // namespace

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
    if (std::fabs(value) < 0.000001)
        return "0";
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << shown;
    if (out.str().find('e') == std::string::npos)
        return out.str();
    std::ostringstream fixed;
    fixed.imbue(std::locale::classic());
    fixed << std::fixed << std::setprecision(6) << value;
    return fixed.str();
}

void zkDevice_ABC::getGeneratorTexts(std::wstring& name, std::wstring& address) const
{
    name.clear();
    address.clear();
    if (mMetadata.hasProperty(zkDictionary::kKeyProductName)) {
        name = mMetadata.getProperty(zkDictionary::kKeyProductName).getWStringSTL();
        if (mMetadata.hasProperty(zkDictionary::kKeyProductVersion))
            name += L" " + mMetadata.getProperty(zkDictionary::kKeyProductVersion).getWStringSTL();
    }
    if (mMetadata.hasProperty(zkDictionary::kKeyProductURL))
        address = mMetadata.getProperty(zkDictionary::kKeyProductURL).getWStringSTL();
    else if (mMetadata.hasProperty(zkDictionary::kKeyCompanyURL))
        address = mMetadata.getProperty(zkDictionary::kKeyCompanyURL).getWStringSTL();
}

void zkDevice_ABC::fillOutput(zkStreamBinary& stream, long imageFormat,
                              std::vector<unsigned char> const& bytes) const
{
    zkImageProperties properties = stream.getImageProperties();
    properties.setImageFormatID(imageFormat);
    properties.setWidth(wholeSize(getDrawingWidth()));
    properties.setHeight(wholeSize(getDrawingHeight()));
    stream.setImageProperties(properties);
    stream.setData(bytes);
}

} // namespace zkGRAPH
