#ifndef ZKJSTEXT_H
#define ZKJSTEXT_H

// Canvas texts of a text run: the font and the fill and stroke calls of a line or a glyph.
// Every text reaches the statement as a script string that cannot end it.

#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkTextRun;

class zkJSText {
public:
    // The quoted font: "bold " and "italic " as the run's style has them, the size in px
    // and the families in their style-sheet form.
    static std::string getFont(zkTextRun const& run);
    static std::string getTextFill(zkTextRun const& run, unsigned long lineIndex);
    static std::string getTextStroke(zkTextRun const& run, unsigned long lineIndex);
    static std::string getGlyphFill(zkTextRun const& run, unsigned long lineIndex,
                                    unsigned long glyphIndex);
    static std::string getGlyphStroke(zkTextRun const& run, unsigned long lineIndex,
                                      unsigned long glyphIndex);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
