/*
 * Writes a drawing as a block of JavaScript that paints on the 2D context of a canvas element. Two
 * buffers share the work: mScript takes the opening brace, the comments and the context variable,
 * while mBody gathers the drawing statements. open() resets both and sets the clip, drawing calls
 * then add to mBody, and close() joins mBody to mScript and ends the block, so getOutput has the
 * whole script only after close(). mDoMinify decides throughout whether line breaks, spacing and
 * comments are written.
 */
#include "zkDeviceJS.h"

#include "zkColor.h"
#include "zkImageProperties.h"
#include "zkJSFormat.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

namespace {

zkString_v3 text(std::string const& narrow)
{
    return zkString_v3(narrow, zkString_v3::kEncodingUndefined);
}

} // namespace

zkDeviceJS::zkDeviceJS(zkSettings const& settings, zkSize2D const& drawingSize,
                       zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata), mContextName(text(kDefaultContextName)),
      mAddGeneratorComment(kDefaultAddGeneratorComment), mDoMinify(kDefaultDoMinify)
{
    // The default stands only when the key is absent. Once present, just the exact text "true"
    // turns minifying on; "TRUE" or "1" turns it off.
    zkString_v3 const key(L"DO_MINIFY");
    if (mMetadata.hasProperty(key))
        mDoMinify = mMetadata.getProperty(key).getWStringSTL() == L"true";
}

zkDeviceJS::~zkDeviceJS() = default;

long zkDeviceJS::getClassID() const { return kDeviceJS; }

void zkDeviceJS::addLineBreak(zkJSStream& buffer) const
{
    if (!mDoMinify)
        buffer.addLineBreak();
}

void zkDeviceJS::addFunctionOpen()
{
    mScript.addString(text(mDoMinify ? "{" : "\n{\n"));
}

void zkDeviceJS::addFunctionClose()
{
    mScript.addString(text(mDoMinify ? "}" : "}\n"));
}

// Turns a bare call into a statement on the context: with a context name of ctx, "clip()" becomes
// "ctx.clip();". The semicolon is needed because minified output has no line break to separate
// statements.
void zkDeviceJS::addFunction(zkString_v3 const& call)
{
    mBody.addString(mContextName + text(".") + call + text(";"));
    addLineBreak(mBody);
}

void zkDeviceJS::addGeneratorComment()
{
    if (mDoMinify || !mAddGeneratorComment)
        return;
    std::wstring const comment = composeGeneratorComment(false);
    if (!comment.empty())
        mScript.addString(zkString_v3(comment + L"\n"));
}

void zkDeviceJS::addComment(zkDictionary const& metadata)
{
    if (mDoMinify || !metadata.hasProperty(zkDictionary::kKeyCanvasComment) ||
        metadata.getProperty(zkDictionary::kKeyCanvasComment).isEmpty())
        return;
    // The text passes through toCommentText because it lands between comment marks, where a
    // closing mark of its own would end the comment early.
    std::wstring const comment = toCommentText(
        metadata.getProperty(zkDictionary::kKeyCanvasComment).getWStringSTL(), false);
    mScript.addString(text("/* ") + zkString_v3(comment) + text(" */\n"));
}

// Declares the variable that the statements in mBody are called on, so it goes to mScript, which
// precedes them. An absent or empty element ID falls back to the default name. Minified, with ID
// plot and context name ctx, the result is: var
// ctx=document.getElementById("plot").getContext("2d");
void zkDeviceJS::addContextVariable(zkDictionary const& metadata)
{
    zkString_v3 id = text(kDefaultCanvasName);
    if (metadata.hasProperty(zkDictionary::kKeyCanvasElementID) &&
        !metadata.getProperty(zkDictionary::kKeyCanvasElementID).isEmpty())
        id = metadata.getProperty(zkDictionary::kKeyCanvasElementID);
    // The ID ends up inside a quoted JavaScript string, hence the conversion by toStringLiteral.
    mScript.addString(text("var ") + mContextName + text(mDoMinify ? "=" : " = ") +
                        text("document.getElementById(\"") +
                        zkString_v3(zkJSFormat::toStringLiteral(id.getWStringSTL())) +
                        text("\").getContext(\"2d\");"));
    if (!mDoMinify)
        mScript.addString(text("\n\n"));
}

// Only builds the current path; filling, stroking or clipping is a separate statement. beginPath
// comes first because a canvas context otherwise keeps adding to the previous path.
void zkDeviceJS::addPathGeometry(zkPath2D const& path)
{
    addFunction(text("beginPath()"));
    std::vector<zkPoint2D> const& points = path.getPoints();
    std::size_t k = 0;
    // k is the next unread point, and has(n) tells whether n more remain. When a verb lacks points
    // the method stops there, and the statements already written stay. Move, cubic and close use
    // four points: k goes from 0 to 1 to 4, and close takes none.
    auto has = [&](std::size_t n) { return k + n <= points.size(); };
    for (long const verb : path.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
        case zkPath2D::kVerbLineTo:
            if (!has(1))
                return;
            addFunction(text(verb == zkPath2D::kVerbMoveTo ? "moveTo(" : "lineTo(") +
                        text(zkJSFormat::toString(points[k]) + ")"));
            k += 1;
            break;
        case zkPath2D::kVerbQuadraticTo:
            if (!has(2))
                return;
            addFunction(text("quadraticCurveTo(" + zkJSFormat::toString(points[k]) + "," +
                             zkJSFormat::toString(points[k + 1]) + ")"));
            k += 2;
            break;
        case zkPath2D::kVerbCubicTo:
            if (!has(3))
                return;
            addFunction(text("bezierCurveTo(" + zkJSFormat::toString(points[k]) + "," +
                             zkJSFormat::toString(points[k + 1]) + "," + zkJSFormat::toString(points[k + 2]) + ")"));
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            addFunction(text("closePath()"));
            break;
        // An unknown verb consumes no points, so the next verb reads on from the same k.
        default:
            break;
        }
    }
}

void zkDeviceJS::addAssignment(zkString_v3 const& name, zkString_v3 const& value)
{
    mBody.addString(mContextName + text(".") + name + text(zkJSFormat::toAssignment(mDoMinify)) +
                      value + text(";"));
    addLineBreak(mBody);
}

// An opaque alpha writes nothing, relying on the canvas default of 1. A value assigned earlier in
// the script stays in force until the script changes or restores it.
void zkDeviceJS::addGlobalAlpha(double alpha)
{
    if (!zkColor::isOpaque(alpha))
        addAssignment(text("globalAlpha"), text(zkJSFormat::toString(alpha)));
}

void zkDeviceJS::addFillRule(zkPath2D const& path)
{
    if (path.getFillRule() == zkPath2D::kFillRuleNonZero)
        addAssignment(text("fillRule"), text("\"nonzero\""));
}

// The canvas call multiplies into the current matrix, so successive transforms accumulate and an
// identity can be left out without effect.
void zkDeviceJS::addTransform(zkTransform2D const& transform)
{
    if (!transform.isIdentity())
        addFunction(text("transform" + zkJSFormat::toTransform(transform)));
}

// Adds the piece as it is, with no context name, semicolon or line break.
void zkDeviceJS::addString(zkString_v3 const& piece) { mBody.addString(piece); }

void zkDeviceJS::addLineBreak() { addLineBreak(mBody); }

void zkDeviceJS::addFunctionHeader(zkDictionary const&) {}

zkString_v3 zkDeviceJS::getHeader() const { return zkString_v3(); }

void zkDeviceJS::open()
{
    // Clearing both buffers lets the same device start another drawing.
    mScript.clear();
    mBody.clear();
    addFunctionOpen();
    addGeneratorComment();
    addComment(mMetadata);
    addContextVariable(mMetadata);
    // The drawing rectangle becomes the clip before any other statement, so later painting is
    // confined to it.
    addPathGeometry(zkPath2D(getDrawingRect()));
    addFunction(text("clip()"));
    addLineBreak(mBody);
}

// Call it once for each open(): mBody is not emptied here, so another call would append the
// statements again.
void zkDeviceJS::close()
{
    mScript.addData(mBody.getData());
    addFunctionClose();
}

void zkDeviceJS::getOutput(zkStreamBinary& stream) const
{
    fillOutput(stream, zkImageProperties::kImageFormatJS, mScript.getData());
}

zkString_v3 zkDeviceJS::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Each nested call to the base class gets one level less, and a count of 0 ends the output
    // with an empty string.
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kSourceName = "zkDeviceJS";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddConstants()) {
        // The blanks that pad some names are part of the string passed on and make the names in a
        // group equally long.
        writer.addConstant(out, "tChar", "kDefaultFunctionHeader[]", kDefaultFunctionHeader);
        writer.addConstant(out, "tChar", "kDefaultCanvasName[]    ", kDefaultCanvasName);
        writer.addConstant(out, "tChar", "kDefaultContextName[]   ", kDefaultContextName);
        writer.addConstant(out, "tBool", "kDefaultAddGeneratorComment", kDefaultAddGeneratorComment);
        writer.addConstant(out, "tBool", "kDefaultDoMinify           ", kDefaultDoMinify);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mContextName", mContextName);
        writer.addVariable(out, "tBool", "mAddGeneratorComment", mAddGeneratorComment);
        writer.addVariable(out, "tBool", "mDoMinify           ", mDoMinify);
        out << zkDevice_ABC::serialize(target, what, levels - 1, indent + 1,
                                       writer.getNewPath(path, kSourceName));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
