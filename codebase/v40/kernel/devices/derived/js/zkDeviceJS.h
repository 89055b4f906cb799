#ifndef ZKDEVICEJS_H
#define ZKDEVICEJS_H

// Writes a drawing as a block of script for the 2D context of an HTML canvas: the context
// variable and a clip to the drawing rectangle. Its drawing operations write nothing. The
// element id is written as a script string literal and comments are kept closed, so no
// metadata text can end the block or the page element around it.

#include <string>
#include <vector>

#include "zkDevice_ABC.h"
#include "zkJSGradient.h"
#include "zkJSImage.h"
#include "zkJSPattern.h"
#include "zkJSStream.h"
#include "zkJSText.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPath2D;
class zkTransform2D;

class zkDeviceJS : public zkDevice_ABC {
public:
    static constexpr char kDefaultFunctionHeader[] = "function zkgraph_draw(evt)";
    static constexpr char kDefaultCanvasName[] = "bar_chart_1";
    static constexpr char kDefaultContextName[] = "c";
    static constexpr bool kDefaultAddGeneratorComment = true;
    static constexpr bool kDefaultDoMinify = false;

    zkDeviceJS(zkSettings const& settings, zkSize2D const& drawingSize,
               zkDictionary const& metadata);
    ~zkDeviceJS() override;

    long getClassID() const override;
    void open() override;
    void close() override;
    void openView(zkObjView2D const*) override {}
    void closeView() override {}
    void drawShape(zkObjShape_ABC const*) override {}
    void drawMarker(zkObjMarker2D const*) override {}
    void drawText(zkObjText const*) override {}
    void drawText(zkObjTextFlow const*) override {}
    void drawText(zkObjTextPath const*) override {}
    void drawText(zkObjTextShape const*) override {}
    void getOutput(zkStreamBinary& stream) const override;

    void addFunctionOpen();
    void addFunctionClose();
    void addFunction(zkString_v3 const& call);
    void addGeneratorComment();
    void addComment(zkDictionary const& metadata);
    void addContextVariable(zkDictionary const& metadata);
    void addPathGeometry(zkPath2D const& path);

    // Drawing statements, appended to the body.
    void addAssignment(zkString_v3 const& name, zkString_v3 const& value);
    // Nothing for an opaque alpha.
    void addGlobalAlpha(double alpha);
    // The non-zero rule is set; the even-odd rule is the context's own.
    void addFillRule(zkPath2D const& path);
    // Nothing for the identity.
    void addTransform(zkTransform2D const& transform);
    void addString(zkString_v3 const& text);
    void addLineBreak();
    void addFunctionHeader(zkDictionary const& metadata);
    zkString_v3 getHeader() const;

    zkJSGradient& getGradientWriter() { return mGradient; }
    zkJSPattern& getPatternWriter() { return mPattern; }
    zkJSImage& getImageWriter() { return mImage; }
    zkJSText const& getTextWriter() const { return mText; }
    zkString_v3 const& getContextName() const { return mContextName; }

    bool getDoMinify() const { return mDoMinify; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void addLineBreak(zkJSStream& buffer) const;

    zkJSStream mScript;
    zkJSStream mBody;
    zkJSGradient mGradient;
    zkJSPattern mPattern;
    zkJSImage mImage;
    zkJSText mText;
    zkString_v3 mContextName;
    bool mAddGeneratorComment;
    bool mDoMinify;
};

} // namespace zkGRAPH

#endif
