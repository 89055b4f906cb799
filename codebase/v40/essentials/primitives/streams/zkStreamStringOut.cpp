#include "zkStreamStringOut.h"

#include <locale>

namespace zkGRAPH {

zkStreamStringOut::zkStreamStringOut() : mStream(std::make_unique<std::ostringstream>())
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

zkStreamStringOut& zkStreamStringOut::operator<<(long value)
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

zkString_v3 zkStreamStringOut::getString() const
{
    return zkString_v3(mStream->str(), zkString_v3::kEncodingUndefined);
}

} // namespace zkGRAPH
