#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <ostream>

#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

TEST(zkStreamStringOut, AppendsEveryKindOfValue)
{
    zkStreamStringOut out;
    char const* nothing = nullptr;
    out << zkString_v3(L"caf\u00E9") << " " << 'x' << -12L << " " << 0.1 << " " << 1234567.0
        << nothing << std::endl << 2.5;
    zkString_v3 const text = out.getString();
    EXPECT_EQ(std::wstring(L"caf\u00E9 x-12 0.1 1.23457e+06\n2.5"), text.getWStringSTL());
    EXPECT_EQ(zkString_v3::kEncodingUndefined, text.getEncoding());
}

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(zkStreamStringOut, NumbersIgnoreTheGlobalLocale)
{
    // A global locale with a decimal comma and grouping must not reach the text.
    std::locale const previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    zkStreamStringOut out;
    out << 1.5 << " " << 1000000L;
    std::locale::global(previous);
    EXPECT_EQ("1.5 1000000", out.getString().getStringSTL());
}

TEST(zkStreamStringOut, StartsEmpty)
{
    zkStreamStringOut const out;
    EXPECT_TRUE(out.getString().isEmpty());
}

}  // namespace
