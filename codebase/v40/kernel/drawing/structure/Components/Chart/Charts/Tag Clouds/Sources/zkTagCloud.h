#ifndef ZKTAGCLOUD_H
#define ZKTAGCLOUD_H

#include <map>
#include <utility>
#include <vector>

#include "zkBaseChart.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A tag cloud: the words are counted, every distinct word gets a font size that grows with its
// count, from the least to the most frequent, and a frame of its size in that font. The frames
// carry sizes only; the cloud places and draws nothing.
class zkTagCloud : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkTagCloud";
    static constexpr short kChartID = 25;
    static constexpr bool kAppearanceFlagFilter[7] = {false, false, false, false,
                                                      false, false, false};
    static constexpr double kDefaultMinFontSize = 8.0;
    static constexpr double kDefaultMaxFontSize = 24.0;

    // Ascending count; equal counts in ascending word order.
    using Frequencies = std::multimap<unsigned long, zkString_v3>;

    // The statement gives the settings and the appearance only: the cloud starts without
    // words, whatever texts the statement holds.
    explicit zkTagCloud(zkAssign* statement);
    explicit zkTagCloud(const zkTagCloud* other);
    zkTagCloud(const zkTagCloud&) = delete;
    zkTagCloud& operator=(const zkTagCloud&) = delete;
    ~zkTagCloud() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;

    virtual void set(const zkTagCloud* other);

    void calculateFrequencies();
    void calculateFontSizes();
    void calculateTagFrames();

    const std::vector<zkString_v3>& getWords() const { return mWords; }
    // The tag texts, one per occurrence, in input order; the next set-up counts them.
    void setWords(std::vector<zkString_v3> words) { mWords = std::move(words); }
    const Frequencies& getFrequencies() const { return mFrequencies; }
    const std::vector<double>& getFontSizes() const { return mFontSizes; }
    const std::vector<zkRect2D>& getTagFrames() const { return mTagFrames; }
    void setFontSizeRange(double minSize, double maxSize)
    {
        mMinFontSize = minSize;
        mMaxFontSize = maxSize;
    }

private:
    std::vector<zkString_v3> mWords;
    double mMinFontSize = kDefaultMinFontSize;
    double mMaxFontSize = kDefaultMaxFontSize;
    Frequencies mFrequencies;
    std::vector<double> mFontSizes;
    std::vector<zkRect2D> mTagFrames;
};

} // namespace zkGRAPH

#endif
