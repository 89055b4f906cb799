#ifndef ZKBARBOXES_H
#define ZKBARBOXES_H

#include "zkPath2D_OLD.h"
#include "zkShapeRun.h"

#include <memory>
#include <string>

// A box of a run: the corner its outline starts at, the corner across from it, and whether
// the outline runs along x first (20 bytes).
struct zkBarBox {
    float x0, y0, x1, y1;
    bool acrossFirst;
};

// A run of boxes of one look: a bar chart's plain bars of one series. Each box is kept as its
// corners instead of a path of its own, and is drawn as the closed path of its four corners
// (a move, three lines and a close, from the first corner) with the run's look would be: the
// same device calls with the same lists and bounds, box after box. The look is the run's own
// appearance. A change of the geometry (a transform, a move, a turn, a flip, a new edge or
// size) turns the boxes into those paths, which then take it one by one, as the paths held
// one by one would.
class zkBarBoxes : public zkShapeRun<zkBarBoxes, zkPath2D_OLD, zkBarBox> {
public:
    static inline const std::wstring kClassName = L"zkBarBoxes";
    // Beside the kinds of zkGObject_OLD, zkBubbleOvals::kBubbleOvals and
    // zkArrowLines::kArrowLines.
    static constexpr long kBarBoxes = 111;

    explicit zkBarBoxes(const zkUserSettings* settings);
    explicit zkBarBoxes(const zkBarBoxes* other);
    ~zkBarBoxes() override;

    // The outline of the box: a move to its first corner, lines to the other three and a close,
    // so kOutlinePoints points and kOutlineVerbs verbs.
    static void addOutline(zkPath2D_OLD& path, const zkBarBox& box);
    static constexpr long kOutlinePoints = 4;
    static constexpr long kOutlineVerbs = 5;

    // Room for this many boxes; a failure raises std::bad_alloc.
    void reserve(long count);
    // A failure raises std::bad_alloc.
    void add(const zkBarBox& box);
    long getNumOfBoxes() const;
    // Box k as the path the run draws for it, with the run's look.
    std::unique_ptr<zkPath2D_OLD> makePath(long k) const;

    short getID() const override;
    // The hit test of the boxes from the last to the first, as their paths answer it.
    bool getSpecs(zkObjectSpecs* specs) override;
    void dump(short level, const std::wstring& parentPath) const override;

private:
    friend class zkShapeRun<zkBarBoxes, zkPath2D_OLD, zkBarBox>;

    // A path of the run's look, made again for every pass over the boxes.
    zkPath2D_OLD& workingShape();
    static void take(zkPath2D_OLD& path, const zkBarBox& box);
    std::unique_ptr<zkPath2D_OLD> shapeOf(const zkBarBox& box) const;

    std::unique_ptr<zkPath2D_OLD> mWorking;
};

#endif
