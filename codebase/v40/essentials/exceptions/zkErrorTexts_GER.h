#ifndef ZK_ERROR_TEXTS_GER_H
#define ZK_ERROR_TEXTS_GER_H

namespace zkGRAPH {

// German position labels; the descriptions are the shared English ones.
class zkErrorTexts_GER {
public:
    zkErrorTexts_GER() = delete;

    static char const* getLineText();
    static char const* getFunctionText();
    static char const* getArgumentText();
    static char const* getElementText();
    static char const* getDescriptionText(long errorID);
};

} // namespace zkGRAPH

#endif
