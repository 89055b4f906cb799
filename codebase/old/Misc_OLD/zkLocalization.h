#ifndef ZKLOCALIZATION_H
#define ZKLOCALIZATION_H

// Message languages of the old generation. The old message tables have two columns,
// English and German, so a language id only ever selects one of those two columns.
// The v40 locale numbers its languages differently; the two are never converted.
class zkLocalization {
public:
    zkLocalization() = delete;

    static constexpr wchar_t kClassName[] = L"zkLocalization";

    static constexpr short kLanguageIDEnglishUS = 1;
    static constexpr short kLanguageIDGerman = 2;
    static constexpr short kLanguageIDJapanese = 3;
    static constexpr short kLanguageIDSpanish = 4;
    static constexpr short kLanguageIDFrench = 5;
    static constexpr short kLanguageIDChinese = 6;

    static constexpr short kLanguageIndexEnglishUS = 0;
    static constexpr short kLanguageIndexGerman = 1;
    static constexpr short kLanguageIndexJapanese = 0;
    static constexpr short kLanguageIndexSpanish = 0;
    static constexpr short kLanguageIndexFrench = 0;
    static constexpr short kLanguageIndexChinese = 0;

    // Column of a two-column message table: 1 for German, 0 for any other value,
    // known or not, so callers may index with it unchecked.
    static short getLanguageIndex(short languageID);

    static void dump();
};

#endif
