#ifndef ZKARROWLINES_H
#define ZKARROWLINES_H

#include "zkLine2D_OLD.h"
#include "zkShapeRun.h"

#include <memory>
#include <string>

// A run of lines of one look: a vector plot's arrows of one series. Each line is kept as its
// ends and head (zkLine2D_OLD::Ends, 44 bytes) instead of a line of its own, and is drawn as
// that line would be: one line of the run's look takes each line's ends in turn, so a device
// gets the same calls with the same ends, bounds and look, line after line. A change of the
// geometry (a transform, a move, a turn, a flip, a new edge or size) turns the run into those
// lines, which then take it one by one, as the lines held one by one would.
class zkArrowLines : public zkShapeRun<zkArrowLines, zkLine2D_OLD, zkLine2D_OLD::Ends> {
public:
    static inline const std::wstring kClassName = L"zkArrowLines";
    // Beside the kinds of zkGObject_OLD and zkBubbleOvals::kBubbleOvals.
    static constexpr long kArrowLines = 110;

    // The run's look is that of the line, whose symbols it leaves out.
    explicit zkArrowLines(const zkLine2D_OLD& look);
    explicit zkArrowLines(const zkArrowLines* other);
    ~zkArrowLines() override;

    // A line of the run's look with these ends and head (zkLine2D_OLD::getEnds); a failure
    // raises std::bad_alloc.
    void add(const zkLine2D_OLD::Ends& ends);
    long getNumOfLines() const;
    // Line k as the run draws it.
    std::unique_ptr<zkLine2D_OLD> makeLine(long k) const;

    short getID() const override;
    // The hit test of the lines from the last to the first, as the lines answer it.
    bool getSpecs(zkObjectSpecs* specs) override;
    void dump(short level, const std::wstring& parentPath) const override;

private:
    friend class zkShapeRun<zkArrowLines, zkLine2D_OLD, zkLine2D_OLD::Ends>;

    zkLine2D_OLD& workingShape();
    static void take(zkLine2D_OLD& line, const zkLine2D_OLD::Ends& ends);
    std::unique_ptr<zkLine2D_OLD> shapeOf(const zkLine2D_OLD::Ends& ends) const;

    // The run's look; it takes each line's ends in turn.
    std::unique_ptr<zkLine2D_OLD> mLook;
};

#endif
