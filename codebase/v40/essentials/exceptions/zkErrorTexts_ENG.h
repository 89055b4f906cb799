#ifndef ZK_ERROR_TEXTS_ENG_H
#define ZK_ERROR_TEXTS_ENG_H

namespace zkGRAPH {

// The English texts of the v40 error ids. Its description table is the only one: the
// other languages share it and differ only in their position labels.
class zkErrorTexts_ENG {
public:
    zkErrorTexts_ENG() = delete;

    static char const* getLineText();
    static char const* getFunctionText();
    static char const* getArgumentText();
    static char const* getElementText();
    static char const* getDescriptionText(long errorID);
};

} // namespace zkGRAPH

#endif
