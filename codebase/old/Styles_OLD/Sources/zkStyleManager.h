#ifndef ZKSTYLEMANAGER_H
#define ZKSTYLEMANAGER_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zkColorScheme.h"

class zkArrowStyle;
class zkAssign;
class zkBarStyle;
class zkBorderStyle;
class zkError;
class zkFillStyle;
class zkLabelStyle;
class zkLineStyle;
class zkShadowStyle;
class zkSymbolStyle;
class zkUserSettings;

// Every series style of one chart. Each kind keeps default styles that cycle over the
// series and script styles that statements gave for one series, for items of one series
// or for items of every series; symbol, line, border, fill and arrow can also take their colours
// from a colour scheme. Series and item numbers start at 1; series 0 means all series.
//
// A scheme style is one object shared by every series of its kind and repainted at each
// lookup: use it before asking the same kind for another series.
class zkStyleManager {
public:
    static inline const std::wstring kClassName = L"zkStyleManager";

    explicit zkStyleManager(const zkUserSettings* settings);
    // Takes over the settings and makes fresh defaults; statements and schemes stay behind.
    explicit zkStyleManager(const zkStyleManager* source);
    zkStyleManager(const zkStyleManager&) = delete;
    zkStyleManager& operator=(const zkStyleManager&) = delete;
    virtual ~zkStyleManager();

    virtual void setUp();
    virtual void setDefaults();
    virtual void set(const zkStyleManager* source);
    virtual void assign(zkAssign* statement);

    virtual void setUpBarStyles();
    virtual bool hasItemBarStyle(long series) const;
    virtual zkBarStyle* getBarStyle(long series) const;
    virtual zkBarStyle* getBarStyle(long series, long item) const;

    virtual void setUpSymbolStyles();
    virtual bool hasSymbols(long series) const;
    virtual zkSymbolStyle* getSymbolStyle(long series) const;
    virtual float getMaxSymbolSize() const;

    virtual void setUpLineStyles();
    virtual bool hasLines(long series) const;
    virtual bool hasItemLineStyle(long series) const;
    virtual zkLineStyle* getLineStyle(long series) const;
    virtual zkLineStyle* getLineStyle(long series, long item) const;
    virtual float getMaxLineWidth() const;

    virtual void setUpBorderStyles();
    virtual bool hasBorders(long series) const;
    virtual bool hasItemBorderStyle(long series) const;
    virtual zkBorderStyle* getBorderStyle(long series) const;
    virtual zkBorderStyle* getBorderStyle(long series, long item) const;
    virtual float getMaxBorderWidth() const;

    virtual void setUpFillStyles();
    virtual bool hasFills(long series) const;
    virtual bool hasItemFillStyle(long series) const;
    virtual zkFillStyle* getFillStyle(long series) const;
    virtual zkFillStyle* getFillStyle(long series, long item) const;

    virtual void setUpShadowStyles();
    virtual bool hasShadows(long series) const;
    virtual bool hasItemShadowStyle(long series) const;
    virtual zkShadowStyle* getShadowStyle(long series) const;
    virtual zkShadowStyle* getShadowStyle(long series, long item) const;
    // Smallest x and y, then largest x and y offsets; the range always spans 0.
    virtual void getMaxShadowOffsets(float* out) const;

    virtual void setUpArrowStyles();
    virtual bool hasArrows(long series) const;
    virtual bool hasItemArrowStyle(long series) const;
    virtual zkArrowStyle* getArrowStyle(long series) const;
    virtual zkArrowStyle* getArrowStyle(long series, long item) const;

    virtual void setUpLabelStyles();
    virtual bool hasLabelStyle(long series) const;
    virtual bool hasItemLabelStyle(long series) const;
    // Series -1 is the style of the stacked totals, none without a statement for them.
    virtual zkLabelStyle* getLabelStyle(long series);
    virtual zkLabelStyle* getLabelStyle(long series, long item) const;
    virtual bool hasStackedLabelStyle() const;
    virtual zkLabelStyle* getStackedLabelStyle();

    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createError();
    void deleteError();

    void createDefaultBarStyle();
    void createDefaultSymbolStyles();
    void createDefaultLineStyles();
    void createDefaultBorderStyle();
    void createDefaultFillStyles();
    void createDefaultShadowStyle();
    void createDefaultArrowStyle();
    void createDefaultLabelStyle();
    void createStackedLabelStyle();
    void deleteStackedLabelStyle();
    void deleteDefaultBarStyles();
    void deleteDefaultSymbolStyles();
    void deleteDefaultLineStyles();
    void deleteDefaultBorderStyles();
    void deleteDefaultFillStyles();
    void deleteDefaultShadowStyles();
    void deleteDefaultArrowStyles();
    void deleteDefaultLabelStyles();
    void deleteBarStyles();
    void deleteSymbolStyles();
    void deleteLineStyles();
    void deleteBorderStyles();
    void deleteFillStyles();
    void deleteShadowStyles();
    void deleteArrowStyles();
    void deleteLabelStyles();

    // Copy the error of the style at position p of a table into the manager's record.
    bool isDefaultBarStyleError(long p);
    bool isBarStyleError(long p);
    bool isDefaultSymbolStyleError(long p);
    bool isSymbolStyleError(long p);
    bool isDefaultLineStyleError(long p);
    bool isLineStyleError(long p);
    bool isDefaultBorderStyleError(long p);
    bool isBorderStyleError(long p);
    bool isDefaultFillStyleError(long p);
    bool isFillStyleError(long p);
    bool isDefaultShadowStyleError(long p);
    bool isShadowStyleError(long p);
    bool isDefaultArrowStyleError(long p);
    bool isArrowStyleError(long p);
    bool isDefaultLabelStyleError(long p);
    bool isLabelStyleError(long p);

    bool hasUserDefinedSymbolPaint(long series) const;
    bool hasUserDefinedLinePaint(long series) const;
    bool hasUserDefinedBorderPaint(long series) const;
    bool hasUserDefinedArrowPaint(long series) const;

    // Style statements.
    long getIndices(std::vector<long>& items, zkAssign* statement);
    void assignBarStyle(zkAssign* statement);
    void assignSymbolStyle(zkAssign* statement);
    void assignLineStyle(zkAssign* statement);
    void assignBorderStyle(zkAssign* statement);
    void assignFillStyle(zkAssign* statement);
    void assignShadowStyle(zkAssign* statement);
    void assignArrowStyle(zkAssign* statement);
    void assignLabelStyle(zkAssign* statement);
    void addBarStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addSymbolStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addLineStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addBorderStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addFillStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addShadowStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addArrowStyle(long series, const std::vector<long>& items, zkAssign* statement);
    void addLabelStyle(long series, const std::vector<long>& items, zkAssign* statement);
    bool tooManyStyles();
    void assignColorScheme(zkAssign* statement);
    void setSymbolColorScheme(unsigned long scheme, unsigned long variant);
    void setLineColorScheme(unsigned long scheme, unsigned long variant);
    void setBorderColorScheme(unsigned long scheme, unsigned long variant);
    void setFillColorScheme(unsigned long scheme, unsigned long variant);
    void setArrowColorScheme(unsigned long scheme, unsigned long variant);

    long getNumOfDefaultFillStyles() const;
    long getNumOfFillStyles() const { return long(mFill.scripts.size()); }
    long getNumOfLineStyles() const { return long(mLine.scripts.size()); }
    long getNumOfLabelStyles() const { return long(mLabel.scripts.size()); }

    // A kind whose default styles read nothing of the settings when built (symbols, fills,
    // arrows, lines) builds them at first use, for the settings the manager had when it asked
    // for them: a bar chart makes no symbol, arrow or line and only the fills of its series.
    // Every look at the defaults goes through `defaultOf` or `defaultsOf`, so what it sees is
    // what an eager build would have made; the line set-up and width look at the built ones
    // and take the rest as freshly built.
    template <class T>
    struct Table {
        mutable std::vector<std::unique_ptr<T>> defaults;
        std::vector<std::unique_ptr<T>> scripts;
        mutable bool pending = false;
        const zkUserSettings* pendingSettings = nullptr;
        const wchar_t* pendingLocation = nullptr;
    };

private:
    template <class T>
    T* defaultOf(const Table<T>& table, long series) const;
    template <class T>
    T* pendingDefaultOf(const Table<T>& table, long series) const;
    template <class T>
    T* firstScriptOf(const Table<T>& table, long series) const;
    template <class T>
    T* baseOf(const Table<T>& table, long series) const;
    template <class T>
    bool hasItemStyle(const Table<T>& table, long series) const;
    template <class T>
    T* itemLookup(const Table<T>& table, long series, long item) const;
    // Every default and then every script label style takes the statement.
    void applyToAllLabelStyles(zkAssign* statement);
    template <class T>
    void makeDefaults(Table<T>& table, const wchar_t* location);
    template <class T>
    void makeDefaultsAtFirstUse(Table<T>& table, const wchar_t* location);
    template <class T>
    std::vector<std::unique_ptr<T>>& defaultsOf(const Table<T>& table) const;
    template <class T>
    void buildDefaults(const Table<T>& table, const zkUserSettings* settings,
                       const wchar_t* location) const;
    template <class T>
    bool isStyleError(std::vector<std::unique_ptr<T>>& list, long p);
    template <class T>
    void assignKind(Table<T>& table, zkAssign* statement, const wchar_t* addLocation);
    template <class T>
    void addStyle(Table<T>& table, long series, const std::vector<long>& items,
                  zkAssign* statement, const wchar_t* location);
    template <class T>
    void applyTo(T& style, zkAssign* statement);
    void dropSchemeStyles();
    // A series' scheme style, made with its scheme paint at the first lookup and kept, so that
    // the parts one lookup returns stay valid through the next ones; made says it is new.
    template <class T>
    T* schemeStyle(std::map<long, std::unique_ptr<T>>& styles, const zkGRAPH::zkColorScheme& scheme,
                   long series, bool& made) const;

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    const zkUserSettings* mUserSettings;
    long mMaxNumOfStyles;
    long mNumOfStyles;
    zkGRAPH::zkColorScheme mSymbolColorScheme;
    zkGRAPH::zkColorScheme mLineColorScheme;
    zkGRAPH::zkColorScheme mBorderColorScheme;
    zkGRAPH::zkColorScheme mFillColorScheme;
    zkGRAPH::zkColorScheme mArrowColorScheme;
    mutable std::map<long, std::unique_ptr<zkSymbolStyle>> mSymbolSchemeStyles;
    mutable std::map<long, std::unique_ptr<zkLineStyle>> mLineSchemeStyles;
    mutable std::map<long, std::unique_ptr<zkBorderStyle>> mBorderSchemeStyles;
    mutable std::map<long, std::unique_ptr<zkFillStyle>> mFillSchemeStyles;
    mutable std::map<long, std::unique_ptr<zkArrowStyle>> mArrowSchemeStyles;
    Table<zkBarStyle> mBar;
    Table<zkSymbolStyle> mSymbol;
    Table<zkLineStyle> mLine;
    Table<zkBorderStyle> mBorder;
    Table<zkFillStyle> mFill;
    Table<zkArrowStyle> mArrow;
    Table<zkShadowStyle> mShadow;
    Table<zkLabelStyle> mLabel;
    std::unique_ptr<zkLabelStyle> mStackedLabelStyle;
};

#endif
