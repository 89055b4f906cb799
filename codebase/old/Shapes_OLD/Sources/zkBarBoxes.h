#ifndef ZKBARBOXES_H
#define ZKBARBOXES_H

#include "zkPath2D_OLD.h"
#include "zkShapeRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A box of a run: the corner its outline starts at, the corner across from it, whether the
// outline runs along x first, and which of the run's looks it has (20 bytes).
struct zkBarBox {
    float x0, y0, x1, y1;
    bool acrossFirst;
    std::uint16_t look = 0;
};

// A run of boxes: a bar chart's plain bars of one series, or a Gantt chart's bars of all its
// tasks. Each box is kept as its corners instead of a path of its own, and is drawn as the
// closed path of its four corners (a move, three lines and a close, from the first corner)
// with its look would be: the same device calls with the same lists and bounds, box after box.
// Look 0 is the run's own appearance, the others are added to the run (the Gantt chart's tasks
// go round the series' colours). A change of the geometry (a transform, a move, a turn, a flip,
// a new edge or size) turns the boxes into those paths, which then take it one by one, as the
// paths held one by one would.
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
    // A look beside the run's own, a copy of the appearance; its number for the boxes that
    // have it. A failure raises std::bad_alloc.
    std::uint16_t addLook(const zkGObjectAppearance_OLD& look);
    // The run's own look and those added.
    long getNumOfLooks() const;
    const zkGObjectAppearance_OLD* getLook(std::uint16_t look) const;
    // Box k as the path the run draws for it, with the run's look.
    std::unique_ptr<zkPath2D_OLD> makePath(long k) const;

    short getID() const override;
    // The hit test of the boxes from the last to the first, as their paths answer it.
    bool getSpecs(zkObjectSpecs* specs) override;
    void dump(short level, const std::wstring& parentPath) const override;

private:
    friend class zkShapeRun<zkBarBoxes, zkPath2D_OLD, zkBarBox>;

    // A path of the run's look, made again for every pass over the boxes; it takes the look of
    // each box that has another.
    zkPath2D_OLD& workingShape();
    void take(zkPath2D_OLD& path, const zkBarBox& box);
    std::unique_ptr<zkPath2D_OLD> shapeOf(const zkBarBox& box) const;

    std::unique_ptr<zkPath2D_OLD> mWorking;
    std::uint16_t mWorkingLook = 0;
    // The looks beside the run's own: look k + 1 is mLooks[k].
    std::vector<std::unique_ptr<zkGObjectAppearance_OLD>> mLooks;
};

#endif
