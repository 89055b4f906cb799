#ifndef ZK_ERROR_TEXTS_JAP_H
#define ZK_ERROR_TEXTS_JAP_H

namespace zkGRAPH {

// The Japanese text class; it has the English labels and the shared English descriptions.
class zkErrorTexts_JAP {
public:
    zkErrorTexts_JAP() = delete;

    static char const* getLineText();
    static char const* getFunctionText();
    static char const* getArgumentText();
    static char const* getElementText();
    static char const* getDescriptionText(long errorID);
};

} // namespace zkGRAPH

#endif
