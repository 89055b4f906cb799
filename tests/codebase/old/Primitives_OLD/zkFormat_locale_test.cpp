/*
 * Runs the number and date formatters while the process-wide C++ locale writes 1.234,5, and checks
 * that their texts do not change with it. The fixture installs that locale before each test and
 * puts the old one back afterwards, because the global locale is shared by the whole test program.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "zkDateTime_OLD.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"

namespace
{
// The punctuation of a host that writes 1.234,5: the engine runs inside such hosts and
// must not pick up their process locale.
template <class Char>
struct HostPunctuation : std::numpunct<Char> {
    Char do_decimal_point() const override { return Char(','); }
    Char do_thousands_sep() const override { return Char('.'); }
    // The string holds the byte value 3, not the digit character, and its last entry repeats:
    // 1234567 would be grouped as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class zkFormatHostLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // Narrow and wide streams look up separate facets, so both must be replaced. The locale
        // owns facets created this way and deletes them with its last copy.
        std::locale const host(std::locale(std::locale::classic(), new HostPunctuation<char>),
                               new HostPunctuation<wchar_t>);
        mPrevious = std::locale::global(host);
    }
    void TearDown() override { std::locale::global(mPrevious); }

private:
    std::locale mPrevious;
};
}  // namespace

TEST_F(zkFormatHostLocale, NumberTextsKeepTheClassicForm)
{
    struct Case {
        wchar_t const* specifier;
        double value;
        wchar_t const* expected;
    };
    // A leak of the host locale would show as 1.234,50 in the f2 row.
    Case const cases[] = {
        {L"u", 1234567.5, L"1234567.5"}, {L"f2", 1234.5, L"1234.50"}, {L"i0", 1234567, L"1234567"},
        {L"e2", 1234.5, L"1.23e+03"},    {L"g5", 12345.678, L"12345.67800"},
        {L"h2", 12345.678, L"12.3e+03"},
    };
    for (Case const& c : cases) {
        zkFormatNumber_OLD format;
        format.setFormatSpecifier(c.specifier);
        EXPECT_EQ(format.toString(c.value), c.expected) << c.specifier;
    }
    // The settings' characters still apply, and only they.
    zkFormatNumber_OLD localized;
    localized.setDecimalPointCharacter(L',');
    localized.setThousandsSeparator(L'\'');
    localized.setFormatSpecifier(L"f2");
    EXPECT_EQ(localized.toString(1234567.5), L"1'234'567,50");
}

TEST_F(zkFormatHostLocale, DateTextsKeepTheClassicForm)
{
    zkFormatDateTime_OLD const format(static_cast<zkFormatSettings const*>(nullptr));
    // In the leap year 2012, 31 July is day 182 + 31 = 213. The year is the component that host
    // grouping would break, into 2.012.
    std::vector<short> const components{2012, 7, 31, 14, 5, 32, 7, 0};
    EXPECT_EQ(format.formatDateTime(components, L"YYYY DDY z3 D.M.YY"), L"2012 213 007 31.7.12");

    zkDateTime_OLD value(components);
    EXPECT_EQ(value.toString(), L"2012 7 31 14 5 32 7 0");
}
