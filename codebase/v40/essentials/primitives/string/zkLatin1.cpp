#include "zkLatin1.h"

namespace zkLatin1
{
    wchar_t widen(char c)
    {
        return static_cast<wchar_t>(static_cast<unsigned char>(c));
    }

    std::wstring widen(std::string const& s)
    {
        std::wstring result;
        result.reserve(s.size());
        for (char c : s)
            result.push_back(widen(c));
        return result;
    }

    char narrow(wchar_t c)
    {
        uint32_t const code = static_cast<uint32_t>(c);
        if (code > 0xFF)
            return kReplacement;
        return static_cast<char>(static_cast<unsigned char>(code));
    }

    std::string narrow(std::wstring const& s)
    {
        std::string result;
        result.reserve(s.size());
        for (wchar_t c : s)
            result.push_back(narrow(c));
        return result;
    }

    char truncateLow8(wchar_t c)
    {
        uint32_t const code = static_cast<uint32_t>(c);
        unsigned char const low = static_cast<unsigned char>(code & 0xFFu);
        if (code > 0xFF && (low == 0x00 || low == '/' || low == ':'))
            return kReplacement;
        return static_cast<char>(low);
    }

    std::string truncateLow8(std::wstring const& s)
    {
        std::string result;
        result.reserve(s.size());
        for (wchar_t c : s)
            result.push_back(truncateLow8(c));
        return result;
    }
}
