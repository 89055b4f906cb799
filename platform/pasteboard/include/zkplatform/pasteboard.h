#pragma once
// The system clipboard: numbered items, each holding data under several flavours in the
// order they were put. Flavours are named by type identifiers ("com.adobe.pdf",
// "public.jpeg"); the older four-character scrap codes ('PDF ', 'JPEG') are a second view
// of item 1 of the same clipboard, so data put under one name is found under the other.
//
// The clipboard lives in a folder that the user's other programs share: $ZKGRAPH_PASTEBOARD,
// else $XDG_RUNTIME_DIR/zkgraph-pasteboard, else ~/.cache/zkgraph/pasteboard. A folder the
// clipboard makes is private to the user; one that is there keeps its mode. Layout:
// item-<N>/<NN>-<escaped type identifier>, NN the put order; a file "generation" counts the
// changes and names the writer that made the last one.
//
// Programs share the store at once: a change is made under the store's lock (".lock", held
// exclusively by a writer, shared by a reader for each read), so a reader finds the store as
// it was before a change or after it, never in between. A new content for the whole
// clipboard is built aside (PasteboardReplacement) and put in place in one step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zkplatform {

// Statuses (0 is success).
inline constexpr int kPasteboardNoError = 0;
inline constexpr int kPasteboardStoreError = -4101;      // the store folder cannot be used
inline constexpr int kPasteboardBadIndex = -4102;        // no item with this 1-based index
inline constexpr int kPasteboardBadItem = -4103;         // no item with this id
inline constexpr int kPasteboardNoFlavor = -4104;        // the item has no such flavour
inline constexpr int kPasteboardDuplicateFlavor = -4105; // the item holds this flavour already
inline constexpr int kPasteboardBadFlavor = -4106;       // empty or unusable type identifier
inline constexpr int kPasteboardBusy = -4107;            // another writer held the store too long

// Flags of synchronize().
inline constexpr uint32_t kPasteboardModified = 1;       // changed by another writer since last seen
inline constexpr uint32_t kPasteboardOwnedByCaller = 2;  // the last change was this handle's

class Pasteboard {
public:
    // A handle on the clipboard store; `folder` empty means the default location.
    explicit Pasteboard(std::string folder = {});

    std::string const& folder() const { return mFolder; }

    // Removes every item in one step; the caller becomes the clipboard's owner.
    int clear();
    // Compares the store with what this handle saw last and updates that; answers flags.
    uint32_t synchronize();

    // Puts data on item `itemId` (1-based; created when missing) under a type identifier.
    int putFlavor(uint32_t itemId, std::string const& typeId, std::vector<uint8_t> const& data);

    int itemCount(std::size_t& count) const;
    // The id of the item at a 1-based index.
    int itemId(std::size_t index, uint32_t& id) const;
    // The item's flavours in the order they were put.
    int flavors(uint32_t itemId, std::vector<std::string>& typeIds) const;
    int flavorData(uint32_t itemId, std::string const& typeId, std::vector<uint8_t>& data) const;

    // ---- the scrap view: item 1 under four-character codes ----
    int scrapPut(uint32_t code, std::vector<uint8_t> const& data);
    bool scrapHas(uint32_t code) const;
    int scrapSize(uint32_t code, std::size_t& size) const;
    int scrapData(uint32_t code, std::vector<uint8_t>& data) const;

    // The default location as described above.
    static std::string defaultFolder();

private:
    friend class PasteboardReplacement;
    struct Generation {
        uint64_t count = 0;
        std::string writer;
    };
    Generation readGeneration() const;
    // The text of the generation after the store's, as this handle's change; `count` its number.
    std::string nextGeneration(uint64_t& count) const;
    std::string itemFolder(uint32_t itemId) const;
    std::vector<uint32_t> itemIds() const;

    std::string mFolder;
    std::string mWriter;      // identifies this handle as a writer
    uint64_t mSeen = 0;       // generation seen at the last synchronize or own change
};

// A new content for the whole clipboard, built aside and put in the place of the old one in
// one step: a reader finds the old content or all of the new one, and writers that replace
// the clipboard at the same time follow one another, so the content left is one writer's
// whole. begin() waits for the store's lock (kPasteboardBusy after some seconds held by
// another) and starts from an empty clipboard, the clear; the puts fill it as the handle's
// would; commit() puts it in place, counts the change as the handle's and lets the lock go.
// Until then the handle's synchronize() sees no change by another writer, as none can be
// made. A replacement not committed, or whose commit fails (a disk without room for it),
// leaves the clipboard as it was; one left by a process that was killed is removed by the
// next writer.
class PasteboardReplacement {
public:
    explicit PasteboardReplacement(Pasteboard& board) : mBoard(board) {}
    ~PasteboardReplacement();
    PasteboardReplacement(PasteboardReplacement const&) = delete;
    PasteboardReplacement& operator=(PasteboardReplacement const&) = delete;

    int begin();
    int putFlavor(uint32_t itemId, std::string const& typeId, std::vector<uint8_t> const& data);
    int scrapPut(uint32_t code, std::vector<uint8_t> const& data);
    int commit();

private:
    int putInPlace();
    void end();

    Pasteboard& mBoard;
    int mLock = -1;
    std::string mStaging;  // the folder the new content is built in
};

// Type identifiers -------------------------------------------------------------------

// The type identifier that a four-character scrap code stands for; codes without one of
// their own get "com.zkgraph.scrap.<8 hex digits>".
std::string typeIdForScrapCode(uint32_t code);

// True when `typeId` is `conformsTo` or one of its descendants: image formats conform to
// "public.image" (PDF does not), everything to "public.data", UTF-16 plain text to plain
// text and that to "public.text". An empty identifier conforms to nothing.
bool typeConformsTo(std::string const& typeId, std::string const& conformsTo);

}  // namespace zkplatform
