#include "zkStreamStringOut.h"

#include <locale>
#include <new>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkStreamConstants.h"

namespace zkGRAPH {

zkStreamStringOut::zkStreamStringOut()
    : mStream(std::make_unique<std::stringstream>(std::ios_base::in | std::ios_base::out)),
      mSavedFlags()
{
    // Number texts must not depend on the process locale.
    mStream->imbue(std::locale::classic());
}

zkStreamStringOut::~zkStreamStringOut() = default;

zkStreamStringOut& zkStreamStringOut::operator<<(zkString_v3 const& text)
{
    *mStream << text.getStringSTL();
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(char const* text)
{
    if (text != nullptr)
        *mStream << text;
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(char c)
{
    *mStream << c;
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(unsigned char c)
{
    *mStream << static_cast<char>(c);
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(long value)
{
    *mStream << value;
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(unsigned long value)
{
    *mStream << value;
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(double value)
{
    *mStream << value;
    return *this;
}

zkStreamStringOut& zkStreamStringOut::operator<<(std::ostream& (*manipulator)(std::ostream&))
{
    manipulator(*mStream);
    return *this;
}

bool zkStreamStringOut::write(char const* bytes, unsigned long count)
{
    if (count == 0)
        return true;
    mStream->write(bytes, static_cast<std::streamsize>(count));
    return !mStream->bad();
}

bool zkStreamStringOut::write(std::vector<unsigned char> const& bytes)
{
    if (bytes.empty())
        return true;
    std::vector<char> copy;
    try {
        copy.assign(bytes.begin(), bytes.end());
    } catch (std::bad_alloc const&) {
        zkDictionary details;
        details.addProperty("data.size()", static_cast<unsigned long>(bytes.size()));
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "write", __FILE__, details);
    }
    return write(copy.data(), copy.size());
}

bool zkStreamStringOut::write(zkStreamStringOut const& other)
{
    std::string const text = other.mStream->str();
    return write(text.data(), text.size());
}

void zkStreamStringOut::setPrecision(unsigned long digits)
{
    mStream->precision(static_cast<std::streamsize>(digits));
}

void zkStreamStringOut::setFieldWidth(unsigned long width)
{
    mStream->width(static_cast<std::streamsize>(width));
}

void zkStreamStringOut::setFillCharacter(char c) { mStream->fill(c); }

void zkStreamStringOut::setNotation(long notation)
{
    if (notation == zkStreamConstants::kFixed)
        mStream->setf(std::ios_base::fixed, std::ios_base::floatfield);
    else if (notation == zkStreamConstants::kScientific)
        mStream->setf(std::ios_base::scientific, std::ios_base::floatfield);
}

void zkStreamStringOut::setBase(long base)
{
    if (base == zkStreamConstants::kDec)
        mStream->setf(std::ios_base::dec, std::ios_base::basefield);
    else if (base == zkStreamConstants::kHex)
        mStream->setf(std::ios_base::hex, std::ios_base::basefield);
    else if (base == zkStreamConstants::kOct)
        mStream->setf(std::ios_base::oct, std::ios_base::basefield);
}

void zkStreamStringOut::saveFlags() { mSavedFlags = mStream->flags(); }

void zkStreamStringOut::restoreFlags() { mStream->flags(mSavedFlags); }

std::stringbuf* zkStreamStringOut::getBuffer() const { return mStream->rdbuf(); }

unsigned long zkStreamStringOut::getSize() const
{
    return static_cast<unsigned long>(mStream->str().size());
}

zkString_v3 zkStreamStringOut::getString() const
{
    return zkString_v3(mStream->str(), zkString_v3::kEncodingUndefined);
}

void zkStreamStringOut::setString(zkString_v3 const& text)
{
    mStream->clear();
    mStream->str(text.getStringSTL());
    mStream->seekg(0);
    mStream->seekp(0);
}

} // namespace zkGRAPH
