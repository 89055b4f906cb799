#include "zkDeviceJS.h"

#include <cmath>

#include "zkImageProperties.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkStreamBinary.h"

namespace zkGRAPH {

namespace {

constexpr unsigned long kDecimals = 4;

zkString_v3 text(std::string const& narrow)
{
    return zkString_v3(narrow, zkString_v3::kEncodingUndefined);
}

std::string pointText(zkPoint2D const& p)
{
    return zkDeviceJS::toNumberText(p.getX(), kDecimals) + "," +
           zkDeviceJS::toNumberText(p.getY(), kDecimals);
}

} // namespace

zkDeviceJS::zkDeviceJS(zkSettings const& settings, zkSize2D const& drawingSize,
                       zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata), mContextName(text(kDefaultContextName)),
      mAddGeneratorComment(kDefaultAddGeneratorComment), mDoMinify(kDefaultDoMinify)
{
    zkString_v3 const key(L"DO_MINIFY");
    if (mMetadata.hasProperty(key))
        mDoMinify = mMetadata.getProperty(key).getWStringSTL() == L"true";
}

zkDeviceJS::~zkDeviceJS() = default;

long zkDeviceJS::getClassID() const { return kDeviceJS; }

std::string zkDeviceJS::toNumberText(double value, unsigned long decimals)
{
    // Halves away from zero, without the 32-bit bound of the engine's rounding, which
    // would write every coordinate beyond 214748 as 214748.
    double const scale = std::pow(10.0, double(decimals));
    return formatNumber(value, std::round(value * scale) / scale);
}

void zkDeviceJS::append(std::vector<unsigned char>& buffer, zkString_v3 const& piece)
{
    std::vector<unsigned char> const& bytes = piece.getUTF8();
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void zkDeviceJS::addLineBreak(std::vector<unsigned char>& buffer) const
{
    if (!mDoMinify)
        buffer.push_back('\n');
}

void zkDeviceJS::addFunctionOpen()
{
    append(mScript, text(mDoMinify ? "{" : "\n{\n"));
}

void zkDeviceJS::addFunctionClose()
{
    append(mScript, text(mDoMinify ? "}" : "}\n"));
}

void zkDeviceJS::addFunction(zkString_v3 const& call)
{
    append(mBody, mContextName + text(".") + call + text(";"));
    addLineBreak(mBody);
}

void zkDeviceJS::addGeneratorComment()
{
    if (mDoMinify || !mAddGeneratorComment)
        return;
    std::wstring name, address;
    getGeneratorTexts(name, address);
    if (name.empty() && address.empty())
        return;
    std::wstring comment = L"/* Generator:";
    if (!name.empty())
        comment += L" " + name;
    if (!address.empty())
        comment += L" - " + address;
    comment += L" */\n";
    append(mScript, zkString_v3(comment));
}

void zkDeviceJS::addComment(zkDictionary const& metadata)
{
    if (mDoMinify || !metadata.hasProperty(zkDictionary::kKeyCanvasComment) ||
        metadata.getProperty(zkDictionary::kKeyCanvasComment).isEmpty())
        return;
    append(mScript, text("/* ") + metadata.getProperty(zkDictionary::kKeyCanvasComment) +
                        text(" */\n"));
}

void zkDeviceJS::addContextVariable(zkDictionary const& metadata)
{
    zkString_v3 id = text(kDefaultCanvasName);
    if (metadata.hasProperty(zkDictionary::kKeyCanvasElementID) &&
        !metadata.getProperty(zkDictionary::kKeyCanvasElementID).isEmpty())
        id = metadata.getProperty(zkDictionary::kKeyCanvasElementID);
    append(mScript, text("var ") + mContextName + text(mDoMinify ? "=" : " = ") +
                        text("document.getElementById(\"") + id +
                        text("\").getContext(\"2d\");"));
    if (!mDoMinify)
        append(mScript, text("\n\n"));
}

void zkDeviceJS::addPathGeometry(zkPath2D const& path)
{
    addFunction(text("beginPath()"));
    std::vector<zkPoint2D> const& points = path.getPoints();
    std::size_t k = 0;
    auto has = [&](std::size_t n) { return k + n <= points.size(); };
    for (long const verb : path.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
        case zkPath2D::kVerbLineTo:
            if (!has(1))
                return;
            addFunction(text(verb == zkPath2D::kVerbMoveTo ? "moveTo(" : "lineTo(") +
                        text(pointText(points[k]) + ")"));
            k += 1;
            break;
        case zkPath2D::kVerbQuadraticTo:
            if (!has(2))
                return;
            addFunction(text("quadraticCurveTo(" + pointText(points[k]) + "," +
                             pointText(points[k + 1]) + ")"));
            k += 2;
            break;
        case zkPath2D::kVerbCubicTo:
            if (!has(3))
                return;
            addFunction(text("bezierCurveTo(" + pointText(points[k]) + "," +
                             pointText(points[k + 1]) + "," + pointText(points[k + 2]) + ")"));
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            addFunction(text("closePath()"));
            break;
        default:
            break;
        }
    }
}

void zkDeviceJS::open()
{
    mScript.clear();
    mBody.clear();
    addFunctionOpen();
    addGeneratorComment();
    addComment(mMetadata);
    addContextVariable(mMetadata);
    addPathGeometry(zkPath2D(getDrawingRect()));
    addFunction(text("clip()"));
    addLineBreak(mBody);
}

void zkDeviceJS::close()
{
    mScript.insert(mScript.end(), mBody.begin(), mBody.end());
    addFunctionClose();
}

void zkDeviceJS::getOutput(zkStreamBinary& stream) const
{
    fillOutput(stream, zkImageProperties::kImageFormatJS, mScript);
}

} // namespace zkGRAPH
