#ifndef ZKDEVICEXAML_H
#define ZKDEVICEXAML_H

// Writes a drawing as a XAML document: declaration, optional comments, a page and a canvas
// of the drawing's size with one nested canvas per open view. Its drawing operations write
// nothing, so a document holds the frame. Metadata texts reach the comments made safe for
// them, so a document always stays well-formed.

#include <string>
#include <vector>

#include "zkDevice_ABC.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkXAMLStream.h"

namespace zkGRAPH {

class zkPath2D;

class zkDeviceXAML : public zkDevice_ABC {
public:
    static constexpr char kXMLVersion[] = "1.0";
    static constexpr char kXMLEncoding[] = "utf-8";
    static constexpr char kXAMLNamespace[] = "http://schemas.microsoft.com/winfx/2006/xaml";
    static constexpr char kWPFNamespace[] =
        "http://schemas.microsoft.com/winfx/2006/xaml/presentation";
    static constexpr bool kDoAddGeneratorComment = true;

    zkDeviceXAML(zkSettings const& settings, zkSize2D const& drawingSize,
                 zkDictionary const& metadata);
    ~zkDeviceXAML() override;

    long getClassID() const override;
    void open() override;
    void close() override;
    void openView(zkObjView2D const* view) override;
    void closeView() override;
    void drawShape(zkObjShape_ABC const*) override {}
    void drawMarker(zkObjMarker2D const*) override {}
    void drawText(zkObjText const*) override {}
    void drawText(zkObjTextFlow const*) override {}
    void drawText(zkObjTextPath const*) override {}
    void drawText(zkObjTextShape const*) override {}
    void getOutput(zkStreamBinary& stream) const override;

    zkString_v3 getXMLHeader() const;
    zkString_v3 getGeneratorComment() const;
    zkString_v3 getComment(zkDictionary const& metadata) const;
    zkString_v3 getOpenPage() const;
    zkString_v3 getOpenCanvas() const;
    zkString_v3 getCloseCanvas() const;
    zkString_v3 getClosePage() const;
    zkString_v3 getPropertyValuePair(zkString_v3 const& name, zkString_v3 const& value) const;

    // The nested canvas of a view with these bounds; views with empty bounds add nothing.
    void openCanvas(zkRect2D const& bounds);
    long getNumOfOpenViews() const { return long(mOpenViews.size()); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // A path element's start and end, and its geometry with the fill rule and the path
    // markup, appended to the document.
    void writePathOpen();
    void writePathClose();
    void writePathGeometry(zkPath2D const& path);

private:
    void add(zkString_v3 const& text);

    zkXAMLStream mDocument;
    // The bounds of every view opened and not yet closed, innermost last.
    std::vector<zkRect2D> mOpenViews;
};

} // namespace zkGRAPH

#endif
