#ifndef ZK_OBJ_TEXT_SPAN_H
#define ZK_OBJ_TEXT_SPAN_H

namespace zkGRAPH {

// A span of a text block: a run of text with its own font. Only its identity is used so
// far (the text metrics are handed one span at a time); its markup, font and text come with
// the drawing objects.
class zkObjTextSpan {
public:
    zkObjTextSpan();
    virtual ~zkObjTextSpan();
};

} // namespace zkGRAPH

#endif
