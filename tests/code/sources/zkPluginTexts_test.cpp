#include <gtest/gtest.h>

#include <string>

#include "zkMathUtils.h"
#include "zkPluginTexts.h"

TEST(PluginTexts, ScrambledTextsRestoreExactly)
{
    constexpr auto plain = zkScramble(L"Get(FilePath)");
    constexpr auto accented = zkScramble(L"Gr\u00FC\u00DFe \u20AC");
    constexpr auto single = zkScramble(L"x");
    EXPECT_EQ(plain.restore(), L"Get(FilePath)");
    EXPECT_EQ(accented.restore(), L"Gr\u00FC\u00DFe \u20AC");
    EXPECT_EQ(single.restore(), L"x");
    for (long n : plain.numbers)
        EXPECT_FALSE(n >= 0x20 && n < 0x7F) << "no number is the character itself: " << n;
    EXPECT_EQ(zkGRAPH::zkMathUtils::xmin(0, plain.numbers.data()), L"");
    EXPECT_EQ(zkGRAPH::zkMathUtils::xmin(4, nullptr), L"");
}

TEST(PluginTexts, EveryPrototypeBeginsWithItsName)
{
    struct Case {
        unsigned long key;
        char const* name;
    };
    for (Case const c : {Case{102, "zkGR_SetLanguage("}, Case{103, "zkGR_GetVersion("}, Case{105, "zkGR_DrawChart("},
                         Case{106, "zkGR_GetErrorMessage("}, Case{107, "zkGR_GetCFValue("},
                         Case{108, "zkGR_GetMouse("}, Case{109, "zkGR_VersionAutoUpdate("}}) {
        std::wstring const expected(c.name, c.name + std::char_traits<char>::length(c.name));
        EXPECT_EQ(zkPluginTexts::get(c.key).rfind(expected, 0), 0u) << c.name;
    }
    EXPECT_EQ(zkPluginTexts::get(104), L"");
    EXPECT_EQ(zkPluginTexts::get(130), L"");
}
