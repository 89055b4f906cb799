#ifndef ZK_TEXT_FRAME_H
#define ZK_TEXT_FRAME_H

#include <cstdint>

#include "zkLength.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;
class zkXMLAttributes;

// Where a text or a text box stands: position, size and the two alignments, as the
// markup wrote them.
class zkTextFrame {
public:
    zkTextFrame(zkLength const& x, zkLength const& y, zkLength const& width,
                zkLength const& height, long alignX, long alignY);

    // Attribute index of "x", "y", "width", "height", "align_x" or "align_y" replaces that
    // value; answers whether it was one of them.
    bool setUp(zkXMLAttributes const& attributes, unsigned long index);

    zkLength const& getX() const { return mX; }
    zkLength const& getY() const { return mY; }
    zkLength const& getWidth() const { return mWidth; }
    zkLength const& getHeight() const { return mHeight; }
    long getAlignX() const { return mAlignX; }
    long getAlignY() const { return mAlignY; }

    void serialize(zkSerialize const& writer, zkStreamStringOut& out) const;

    // The frame constants of a class that has one, in the order of their table.
    template <class Frame, class Writer, class Out>
    static void serializeConstants(Writer const& writer, Out& out)
    {
        writer.addConstant(out, "tReal", "kXLengthDefault", Frame::kXLengthDefault);
        writer.addConstant(out, "tSInt", "kXTypeDefault  ", Frame::kXTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kYLengthDefault", Frame::kYLengthDefault);
        writer.addConstant(out, "tSInt", "kYTypeDefault  ", Frame::kYTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kWidthLengthMin    ", Frame::kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax    ", Frame::kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault", Frame::kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault  ", Frame::kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", Frame::kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", Frame::kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", Frame::kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", Frame::kHeightTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kAlignXDefault",
                           static_cast<long>(Frame::kAlignXDefault));
        writer.addConstant(out, "tSInt", "kAlignYDefault",
                           static_cast<long>(Frame::kAlignYDefault));
        writer.addEmptyLine(out, 1);
    }

    // A frame of a class's defaults.
    template <class Frame>
    static zkTextFrame defaultsOf()
    {
        return zkTextFrame(zkLength(Frame::kXLengthDefault, Frame::kXTypeDefault),
                           zkLength(Frame::kYLengthDefault, Frame::kYTypeDefault),
                           zkLength(Frame::kWidthLengthDefault, Frame::kWidthTypeDefault),
                           zkLength(Frame::kHeightLengthDefault, Frame::kHeightTypeDefault),
                           Frame::kAlignXDefault, Frame::kAlignYDefault);
    }

private:
    zkLength mX;
    zkLength mY;
    zkLength mWidth;
    zkLength mHeight;
    int32_t mAlignX;
    int32_t mAlignY;
};

} // namespace zkGRAPH

#endif
