#ifndef ZKDEVICESVG_H
#define ZKDEVICESVG_H

// Writes a drawing as an SVG 1.1 document, collected in five byte buffers: the document
// and the sections for scripts, definitions, drawn objects and tooltips. Nothing enters
// the document before close, which writes its head and then each section that holds
// something inside its own frame. The drawing operations write nothing; the sections are
// filled through the buffer operations with the texts of the element writers, which all
// share the device's format.
//
// Texts from the metadata keep the document well-formed: comments cannot be ended early,
// titles, descriptions and ids are escaped where they would break their place, and the
// metadata element takes its text as markup, unchanged.

#include <vector>

#include "zkDeviceClipping.h"
#include "zkDevice_ABC.h"
#include "zkSVGAnimation.h"
#include "zkSVGClipMask.h"
#include "zkSVGClipPath.h"
#include "zkSVGEffects.h"
#include "zkSVGFormat.h"
#include "zkSVGGradient.h"
#include "zkSVGPattern.h"
#include "zkSVGStream.h"
#include "zkSVGText.h"
#include "zkSVGTooltip.h"

namespace zkGRAPH {

class zkEvents;
class zkObjTooltips;
class zkPath2D;

class zkDeviceSVG : public zkDevice_ABC {
public:
    static constexpr bool kDefaultAddGeneratorComment = true;
    static constexpr bool kDefaultDoCompress = false;
    static constexpr bool kDefaultDoMinify = false;
    static constexpr bool kDefaultSpecifyStylesAsAttributes = true;

    zkDeviceSVG(zkSettings const& settings, zkSize2D const& drawingSize,
                zkDictionary const& metadata);
    ~zkDeviceSVG() override;

    long getClassID() const override;
    // Empties all five buffers.
    void open() override;
    // Closes the open views and appends the whole document; the sections keep their
    // texts, so a second close without open appends a second document.
    void close() override;
    void openView(zkObjView2D const*) override {}
    // Ends the clip groups of the innermost view and, within another view, its own group.
    void closeView() override;
    void drawShape(zkObjShape_ABC const*) override {}
    void drawMarker(zkObjMarker2D const*) override {}
    void drawText(zkObjText const*) override {}
    void drawText(zkObjTextFlow const*) override {}
    void drawText(zkObjTextPath const*) override {}
    void drawText(zkObjTextShape const*) override {}
    void getOutput(zkStreamBinary& stream) const override;

    void addBufferString(zkString_v3 const& text);
    void addScriptBufferString(zkString_v3 const& text);
    void addDefsBufferString(zkString_v3 const& text);
    void addObjectBufferString(zkString_v3 const& text);
    void addTooltipBufferString(std::vector<zkObjTooltips> const& tooltips,
                                zkString_v3 const& elementID);
    void addBufferOptionalLineBreak();
    void addScriptBufferOptionalLineBreak();
    void addDefsBufferOptionalLineBreak();
    void addObjectBufferOptionalLineBreak();
    void addObjectBufferOptionalIndent();
    void increaseIndentLevel() { ++mIndentLevel; }
    void decreaseIndentLevel() { --mIndentLevel; }
    void addScriptBufferComment(zkString_v3 const& text);

    void addBufferProperty(zkString_v3 const& name, zkString_v3 const& value);
    void addDefsBufferProperty(zkString_v3 const& name, zkString_v3 const& value,
                               bool withSeparator);
    void addObjectBufferProperty(zkString_v3 const& name, zkString_v3 const& value,
                                 bool withSeparator);
    zkString_v3 getProperty(zkString_v3 const& name, zkString_v3 const& value, bool asAttribute,
                            bool withSeparator) const;
    zkString_v3 getStyleOpen() const;
    zkString_v3 getStyleClose() const;

    zkString_v3 getPathOpen() const;
    zkString_v3 getPathGeometry(zkPath2D const& path) const;
    zkString_v3 getPathClose() const;
    zkString_v3 getLinkOpen(zkEvents const* events) const;
    zkString_v3 getLinkClose(zkEvents const* events) const;
    // References to the latest clip-path and mask definitions.
    zkString_v3 getClipPath() const;
    zkString_v3 getClipMask() const;
    // The element's own id, else the next generated one; "_" and index + 1 after it
    // unless the index is 0.
    zkString_v3 getElementID(zkDictionary const& properties, unsigned long index) const;

    void addBufferTitle(zkDictionary const& metadata);
    void addDefsBufferTitle(zkDictionary const& metadata);
    void addObjectBufferTitle(zkDictionary const& metadata);
    void addBufferDescription(zkDictionary const& metadata);
    void addDefsBufferDescription(zkDictionary const& metadata);
    void addObjectBufferDescription(zkDictionary const& metadata);
    void addBufferMetadata(zkDictionary const& metadata);
    void addObjectBufferMetadata(zkDictionary const& metadata);
    void addBufferComment(zkDictionary const& metadata);
    void addDefsBufferComment(zkDictionary const& metadata);
    void addObjectBufferComment(zkDictionary const& metadata);
    void addBufferElementID(zkDictionary const& metadata);

    void addHeader();
    void addXMLHeader();
    void addDocTypeDeclaration();
    void addGeneratorComment();
    void addSVGOpen();
    void addSVGMetadata();
    void addScriptsOpen();
    void addScriptsClose();
    void addDefsOpen();
    void addDefsClose();
    void addObjectsOpen();
    void addObjectsClose();
    void addTooltipsOpen();
    void addTooltipsClose();
    void addSVGClose();
    // An 80-character comment line that names a section, after an empty line.
    void addBufferCommentDivider(zkString_v3 const& title);

    // The clip counters of the open views, for the callers that open views and clips.
    zkDeviceClipping& getClipping() { return mClipping; }
    zkSVGFormat const& getFormat() const { return mFormat; }
    zkSVGText& getTextWriter() { return mSVGText; }
    zkSVGGradient& getGradientWriter() { return mSVGGradient; }
    zkSVGPattern& getPatternWriter() { return mSVGPattern; }
    zkSVGEffects& getEffectsWriter() { return mSVGEffects; }
    zkSVGClipPath& getClipPathWriter() { return mSVGClipPath; }
    zkSVGClipMask& getClipMaskWriter() { return mSVGClipMask; }
    zkSVGAnimation const& getAnimationWriter() const { return mSVGAnimation; }
    long getIndentLevel() const { return mIndentLevel; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void addLineBreak(zkSVGStream& buffer) const;
    void addElement(zkSVGStream& buffer, char const* name, zkString_v3 const& text);
    void addTextElement(zkSVGStream& buffer, zkDictionary const& metadata, long key,
                        char const* name);
    void addShortComment(zkSVGStream& buffer, zkDictionary const& metadata);

    zkSVGStream mBuffer;
    zkSVGStream mScriptBuffer;
    zkSVGStream mDefsBuffer;
    zkSVGStream mObjectBuffer;
    zkSVGStream mTooltipBuffer;
    // Before the writers, which hold it by reference.
    zkSVGFormat mFormat;
    zkSVGText mSVGText;
    zkSVGGradient mSVGGradient;
    zkSVGPattern mSVGPattern;
    zkSVGEffects mSVGEffects;
    zkSVGClipPath mSVGClipPath;
    zkSVGClipMask mSVGClipMask;
    zkSVGAnimation mSVGAnimation;
    zkSVGTooltip mSVGTooltip;
    zkDeviceClipping mClipping;
    bool mAddGeneratorComment;
    bool mDoCompress;
    long mIndentLevel;
    mutable unsigned long mElementCounter;
};

} // namespace zkGRAPH

#endif
