/*
 * Turns a list of words into counts, font sizes and frame sizes in three steps that setUp runs in
 * order, each reading what the step before stored. The font sizes and frames are plain vectors
 * parallel to the iteration order of the frequency map, so index i in both belongs to its i-th
 * entry. New words or a new size range change nothing in these results until the steps run again.
 */
#include "zkTagCloud.h"

#include "zkAssign.h"
#include "zkFont_OLD.h"

namespace zkGRAPH {

zkTagCloud::zkTagCloud(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(kChartID);
}

zkTagCloud::zkTagCloud(const zkTagCloud* other) : zkBaseChart()
{
    setClassName(kClassName);
    set(other);
}

zkTagCloud::~zkTagCloud() = default;

short zkTagCloud::getID() const { return kChartID; }

bool zkTagCloud::getSpecs(zkObjectSpecs*) { return false; }

void zkTagCloud::setUp()
{
    setUpBasics();
    if (isError())
        return;
    calculateFrequencies();
    calculateFontSizes();
    calculateTagFrames();
}

// The cloud computes its tags only: nothing of it is drawn.
void zkTagCloud::setUpLayers(zkLayerManager*) { setUpPlotClipRect(); }

void zkTagCloud::assignOptions(zkAssign*) {}

void zkTagCloud::setDefaults() { zkBaseChart::setDefaults(); }

void zkTagCloud::set(const zkTagCloud* other)
{
    // When the base copy fails, the words, sizes and results of this cloud stay as they were.
    if (!copyBaseOf(other))
        return;
    mWords = other->mWords;
    mMinFontSize = other->mMinFontSize;
    mMaxFontSize = other->mMaxFontSize;
    mFrequencies = other->mFrequencies;
    mFontSizes = other->mFontSizes;
    mTagFrames = other->mTagFrames;
}

// Words are equal only character by character: nothing is trimmed or case-folded.
void zkTagCloud::calculateFrequencies()
{
    mFrequencies.clear();
    std::map<zkString_v3, unsigned long> counts;
    for (const zkString_v3& word : mWords)
        if (!word.isEmpty())
            ++counts[word];
    // The counts arrive in word order and a multimap appends equal keys, so ties stay sorted by
    // word: b, a, b, c gives (1, a), (1, c), (2, b).
    for (const auto& [word, count] : counts)
        mFrequencies.emplace(count, word);
}

void zkTagCloud::calculateFontSizes()
{
    std::size_t const n = mFrequencies.size();
    unsigned long const fmin = n ? mFrequencies.begin()->first : 0;
    unsigned long const fmax = n ? mFrequencies.rbegin()->first : 0;
    // Equal counts would divide by zero below. A range narrower than 0.1, or a reversed one, also
    // gives every word the middle size, 16 for 8 to 24. Without words this empties the vector.
    if (fmin == fmax || mMaxFontSize - mMinFontSize < 0.1) {
        mFontSizes.assign(n, (mMinFontSize + mMaxFontSize) * 0.5);
        return;
    }
    mFontSizes.clear();
    mFontSizes.reserve(n);
    // Linear between the extremes: counts 1, 2 and 5 in the range 8 to 24 give 8, 12 and 24.
    for (const auto& entry : mFrequencies)
        mFontSizes.push_back(mMinFontSize + static_cast<double>(entry.first - fmin) *
                                                (mMaxFontSize - mMinFontSize) /
                                                static_cast<double>(fmax - fmin));
}

void zkTagCloud::calculateTagFrames()
{
    mTagFrames.assign(mFontSizes.size(), zkRect2D());
    std::size_t i = 0;
    for (const auto& entry : mFrequencies) {
        // The steps can be called singly, so the map may hold more entries than there are sizes;
        // those beyond get no frame.
        if (i >= mFontSizes.size())
            break;
        zkFont_OLD font(L"Times", static_cast<float>(mFontSizes[i]), 0);
        float size[2] = {0.0f, 0.0f};
        font.getDimension(entry.second.getWStringSTL(), size);
        mTagFrames[i] = zkRect2D(0.0, 0.0, size[0], size[1]);
        ++i;
    }
}

} // namespace zkGRAPH
