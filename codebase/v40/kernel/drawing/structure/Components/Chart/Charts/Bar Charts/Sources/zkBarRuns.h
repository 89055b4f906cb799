#ifndef ZKBARRUNS_H
#define ZKBARRUNS_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zkBarBoxes.h"

class zkBarChartItem;
class zkLayer_OLD;
class zkPaint_OLD;
class zkShadow_OLD;
class zkStroke_OLD;

// The bars a chart adds to one layer, in their order: each bar that is a plain box (no caps,
// no texture anchored on it) goes into a run of boxes of its look, a bar of another look
// starts a new run (or, where the runs take several looks, joins the run with its look), and
// any other bar is added by itself (zkBarChartItem::addToLayer) after the run before it. A run
// of one box is handed over as the box alone (zkBarBoxShape, 64 bytes smaller than its path).
// finish() hands the last run to the layer.
class zkBarRuns {
public:
    static inline const std::wstring kClassName = L"zkBarRuns";
    // The looks a run takes at most where it takes several: a chart's series go round sixteen
    // colours; a bar of a look beyond them starts a new run.
    static constexpr std::size_t kMaxLooks = 64;

    // room: how many bars may come, room that the first run makes for its boxes, or the layer
    // for its objects at the first bar that is not a box. severalLooks: a run keeps bars of
    // different looks (each box with its own), in their order.
    zkBarRuns(zkLayer_OLD& layer, long room, bool severalLooks = false);
    zkBarRuns(const zkBarRuns&) = delete;
    zkBarRuns& operator=(const zkBarRuns&) = delete;
    ~zkBarRuns();

    // The bar as zkBarChartItem::addToLayer adds it, with the same arguments; a failure goes
    // into the bar's error record, as there.
    void add(zkBarChartItem& bar, const zkStroke_OLD* borderStroke,
             const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
             short fillBorderFlags);
    // The bar's shadow, as the shadow's zkBarChartItem::addToLayer adds it.
    void add(zkBarChartItem& bar, const zkStroke_OLD* borderStroke, const zkShadow_OLD* shadow,
             short fillBorderFlags);
    // The open run into the layer.
    void finish();

private:
    // What a bar's path is given: a fill paint when hasFill, a border stroke and paint when
    // hasBorder (each may be null, as the chart's styles give them).
    struct Look {
        bool hasFill;
        bool hasBorder;
        const zkPaint_OLD* fill;
        const zkStroke_OLD* borderStroke;
        const zkPaint_OLD* border;
        bool operator==(const Look& other) const
        {
            return hasFill == other.hasFill && hasBorder == other.hasBorder &&
                   fill == other.fill && borderStroke == other.borderStroke &&
                   border == other.border;
        }
    };

    void beforeOwnPath();
    void addBox(zkBarChartItem& bar, zkBarBox box, Look const& look);
    void startRun(zkBarChartItem& bar, Look const& look);
    // The number of the look in the open run, added to it if need be; false where the run
    // takes no more looks.
    bool findLook(zkBarChartItem& bar, Look const& look, std::uint16_t& number);

    zkLayer_OLD& mLayer;
    long mRoom;
    bool mSeveralLooks;
    std::unique_ptr<zkBarBoxes> mRun;
    // The run's first box, for a run that stays one box.
    zkBarBox mFirst{};
    // The open run's looks, by their numbers, and the one found last.
    std::vector<Look> mLooks;
    std::uint16_t mLastLook = 0;
};

#endif
