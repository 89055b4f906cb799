#include "zkDeviceSVG_OLD.h"

#include <cmath>
#include <cstdint>
#include <locale>
#include <new>
#include <sstream>

#include "zkColor_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkGObject2D.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

namespace {

// A double as the stream writes it by default: six significant digits, no trailing zeros.
std::wstring generalText(double value)
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// Characters that XML 1.0 cannot hold, not even as character references.
bool isXMLChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

zkDeviceSVG_OLD::zkDeviceSVG_OLD(const zkUserSettings* /*settings*/)
    : mTitle(kDefaultTitle), mDescription(kDefaultDescription), mComment(kDefaultComment),
      mIsClipping(false), mNumOfClipPaths(0), mNumOfLinearGradients(0), mNumOfRadialGradients(0)
{
    mClassName = kClassName;
}

zkDeviceSVG_OLD::~zkDeviceSVG_OLD()
{
    mStream.reset();
    deleteTargets();
}

short zkDeviceSVG_OLD::getID() const { return kSVG; }

void zkDeviceSVG_OLD::addTarget(short targetID)
{
    std::unique_ptr<zkWriteExternal> target;
    try {
        if (targetID == zkExternal::kClipboard)
            target = std::make_unique<zkWriteClipboard_MAC>();
        else if (targetID == zkExternal::kFile)
            target = std::make_unique<zkWriteFile_MAC>();
        else
            return;
        mTargets.push_back(std::move(target));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addTarget/1");
        return;
    }
    zkWriteExternal* added = mTargets.back().get();
    if (added->isError())
        setError(added->getError());
    else
        added->setFormatID(zkImage_OLD::kTXT);
}

long zkDeviceSVG_OLD::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDeviceSVG_OLD::getLastTarget() const
{
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

void zkDeviceSVG_OLD::deleteTargets() { mTargets.clear(); }

void zkDeviceSVG_OLD::open()
{
    std::wostringstream head;
    head.imbue(std::locale::classic());
    head << L"<?xml version=\"" << kXMLVersion << L"\" encoding=\"utf-8\"?>\n";
    head << L"<!DOCTYPE " << kDTDPublicIdentifier << L"\n";
    head << L"\t" << kDTDUri << L">\n\n";
    head << L"<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 " << double(getWidth()) << L" "
         << double(getHeight()) << L"\" xmlns=\"" << kNamespace << L"\" version=\"1.1\">\n";
    if (!mTitle.empty())
        head << L"<title>" << convertString(mTitle) << L"</title>\n";
    if (!mDescription.empty())
        head << L"<desc>" << convertString(mDescription) << L"</desc>\n";
    if (!mComment.empty())
        head << L"<!-- " << convertString(mComment) << L" -->\n";
    mDocument += head.str();
}

void zkDeviceSVG_OLD::close()
{
    mDocument += L"</svg>\n\n";
    writeToTargets();
}

void zkDeviceSVG_OLD::resetClipRegion() { mIsClipping = false; }

void zkDeviceSVG_OLD::setClipRect(const float* rect, short mode)
{
    if (rect)
        setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], mode);
}

// Delivery

void zkDeviceSVG_OLD::writeToTargets()
{
    for (long n = 0; n < getNumOfTargets(); ++n) {
        short const id = mTargets[std::size_t(n)]->getTargetID();
        if (id == zkExternal::kClipboard)
            writeToClipboard(n);
        else if (id == zkExternal::kFile)
            writeToFile(n);
        if (isError())
            return;
    }
}

void zkDeviceSVG_OLD::writeToFile(long n)
{
    auto* target = dynamic_cast<zkWriteFile_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    target->prepareFileName();
    if (!target->isError())
        target->writeString(mDocument);
    if (target->isError())
        setError(target->getError());
}

void zkDeviceSVG_OLD::writeToClipboard(long n)
{
    auto* target = dynamic_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    auto failed = [this, target] {
        if (!target->isError())
            return false;
        setError(target->getError());
        return true;
    };
    target->open();
    if (failed())
        return;
    target->writeString(mDocument);
    if (failed())
        return;
    target->close();
    failed();
}

void zkDeviceSVG_OLD::writeToStream()
{
    mStream.reset();
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        stream->storeData(mDocument);
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(zkImage_OLD::kSVG);
        mStream = std::move(stream);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/writeToStream/1");
    }
}

long zkDeviceSVG_OLD::getNumOfStreams() const { return mStream ? 1 : 0; }

zkWriteStream_MAC* zkDeviceSVG_OLD::getNthStream(long /*n*/) const { return mStream.get(); }

// Text builders

std::wstring zkDeviceSVG_OLD::convertString(const std::wstring& text)
{
    static wchar_t const kDigits[] = L"0123456789abcdef";
    std::wstring result;
    result.reserve(text.size() * 8);
    for (wchar_t const ch : text) {
        auto c = static_cast<std::uint32_t>(ch);
        // A character XML cannot hold would make the whole document unreadable.
        if (!isXMLChar(c))
            c = 0xFFFD;
        std::wstring hex;
        for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
            hex += kDigits[(c >> shift) & 0xFu];
        result += L"&#x" + hex + L";";
    }
    return result;
}

std::wstring zkDeviceSVG_OLD::toString(double value)
{
    if (std::fabs(value) < 0.000001)
        return L"0";
    std::wstring text = generalText(value);
    if (text.find(L'e') == std::wstring::npos)
        return text;
    std::wostringstream fixed;
    fixed.imbue(std::locale::classic());
    fixed.setf(std::ios::fixed, std::ios::floatfield);
    fixed.precision(6);
    fixed << value;
    return fixed.str();
}

std::wstring zkDeviceSVG_OLD::getRGBColor(const zkColor_OLD* color)
{
    static wchar_t const kDigits[] = L"0123456789abcdef";
    std::wstring result = L"#";
    for (short component : {color->getRed(), color->getGreen(), color->getBlue()}) {
        auto const c = static_cast<unsigned>(component) & 0xFFu;
        result += kDigits[c >> 4];
        result += kDigits[c & 0xFu];
    }
    return result + L"; ";
}

std::wstring zkDeviceSVG_OLD::getWindingRule(short rule)
{
    return rule == zkGObject2D::kWindingEvenOdd ? L"fill-rule: evenodd; " : L"fill-rule: nonzero; ";
}

std::wstring zkDeviceSVG_OLD::getClipPath() const
{
    if (!mIsClipping)
        return L"";
    return L"clip-path: url(#" + kClipPathDefTagName + std::to_wstring(mNumOfClipPaths) + L"); ";
}

void zkDeviceSVG_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDeviceSVG_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring title:       "), zkGRAPH::zkString_v3(mTitle));
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring description: "),
                     zkGRAPH::zkString_v3(mDescription));
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring comment:     "), zkGRAPH::zkString_v3(mComment));
    zkDevice_OLD::dump(frame.getSubLevel(), frame.getPath());
}
