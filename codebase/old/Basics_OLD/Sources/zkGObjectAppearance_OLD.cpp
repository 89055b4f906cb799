/*
 * Holds the stroke, paints and shadow that draw one chart object, any of which may be absent.
 * Plain strokes and paints are shared between appearances, helped by a per-thread list of recent
 * copies, and are copied only when a holder wants to write; the shadow belongs to its appearance
 * alone. Setters copy from another appearance's parts, while the assign methods build parts from a
 * statement. Errors of parts are carried up into the appearance's own error, which the setters
 * report as false and the copying constructor turns into an exception.
 */
#include "zkGObjectAppearance_OLD.h"

#include <new>
#include <typeinfo>
#include <utility>

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkColor.h"
#include "zkCombinedStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExceptionRuntime_v3.h"
#include "zkFunction.h"
#include "zkLinearGradient.h"
#include "zkRadialGradient.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkWaveStroke.h"

namespace {

// The static is built at the first call and then reused, so locations in error reports start from
// one common text.
std::wstring const& objectAppearanceClassName()
{
    static std::wstring const text(zkGObjectAppearance_OLD::kClassName);
    return text;
}

} // namespace

namespace {

// The arguments of a text style's shadow follow its colour at this distance.
constexpr long kTextShadowOffset = 7;
// Item 0 of a paint argument selects the gradient kind, but createPaint looks at it only when the
// argument has at least kMinGradientItems items.
constexpr short kLinearKind = 1;
constexpr short kRadialKind = 2;
constexpr long kMinGradientItems = 5;

// An appearance keeps no settings or front end of its own, so the message is formed with default
// ones.
std::wstring runtimeMessage(const zkGRAPH::zkExceptionRuntime_v3& e)
{
    zkGRAPH::zkSettingsError_OLD const errorSettings;
    zkGRAPH::zkSettingsFrontEnd_OLD const frontEnd;
    return e.getErrorMessage(errorSettings, frontEnd).getWStringSTL();
}

} // namespace

namespace {

// The plain paints and strokes this thread copied last for appearances, held so that the
// next equal one is shared: a chart sets the same series colour and outline on every item,
// and a chart of many series (a Gantt chart's tasks) goes round the sixteen colours of its
// series styles with one outline.
struct RecentParts {
    zkSharedPart_OLD<zkPaint_OLD> paints[32];
    zkSharedPart_OLD<zkStroke_OLD> strokes[2];
    // These count up without being reset and are reduced by the list size on use, so the oldest
    // slot is overwritten first: the 33rd paint stored goes into slot 0 again.
    std::size_t nextPaint = 0;
    std::size_t nextStroke = 0;
    // Where the last two searches found their parts, the latest first: the items a chart
    // makes in a row mostly take the same parts, set in turn on each item (a bar's fill and
    // its outline's paint), so the search looks there first, and then from the first kept on.
    std::size_t lastPaints[2] = {0, 0};
    // Both entries start at slot 0. Until the first hits, that slot is merely looked at twice.
    std::size_t lastStrokes[2] = {0, 0};

    template <class Part, std::size_t N>
    static zkSharedPart_OLD<Part> find(zkSharedPart_OLD<Part> (&list)[N], std::size_t (&last)[2],
                                       const Part& part);
    template <class Part, std::size_t N>
    static void forget(zkSharedPart_OLD<Part> (&list)[N], const Part* part);
};

// With one list per thread, searching and storing need no lock. The list is itself a holder, so a
// part in it stays alive after the last appearance lets go, until its slot is reused or forgotten
// or the thread ends.
RecentParts& recentParts()
{
    thread_local RecentParts parts;
    return parts;
}

// The exact type is compared, so a class derived from the basic one gives null. Such a part may
// carry more than isSameAs compares, and it must be neither shared nor put into the list.
const zkBasicPaint* plainKind(const zkPaint_OLD& paint)
{
    return typeid(paint) == typeid(zkBasicPaint) ? static_cast<const zkBasicPaint*>(&paint)
                                                 : nullptr;
}

const zkBasicStroke* plainKind(const zkStroke_OLD& stroke)
{
    return typeid(stroke) == typeid(zkBasicStroke) ? static_cast<const zkBasicStroke*>(&stroke)
                                                   : nullptr;
}

// The part must be plain, as the comparison uses plainKind's result without a null test;
// shareOrCopy and giveBack both check this first. The two remembered slots are tried before the
// rest. If they are 3 and 7, a hit in 7 makes them 7 and 3, and a later hit in 12 makes them 12
// and 7.
template <class Part, std::size_t N>
zkSharedPart_OLD<Part> RecentParts::find(zkSharedPart_OLD<Part> (&list)[N], std::size_t (&last)[2],
                                          const Part& part)
{
    // Only plain parts are kept in the list, and no two of them are the same: whichever
    // slot is looked at first, the same part is found.
    auto const* plain = plainKind(part);
    // The cast needs no type check because nothing but plain parts is stored in the list. Empty
    // slots fail the first test.
    auto const same = [plain](zkSharedPart_OLD<Part> const& recent) {
        return recent && static_cast<decltype(plain)>(recent.get())->isSameAs(*plain);
    };
    if (same(list[last[0]]))
        return list[last[0]];
    if (same(list[last[1]])) {
        std::swap(last[0], last[1]);
        return list[last[0]];
    }
    for (std::size_t slot = 0; slot < N; ++slot) {
        if (slot != last[0] && slot != last[1] && same(list[slot])) {
            last[1] = last[0];
            last[0] = slot;
            return list[slot];
        }
    }
    // An empty result tells the caller to make its own copy.
    return {};
}

// Releases the list's hold on this very object, compared by address and not by content. The caller
// must hold the part itself, or it could be freed here.
template <class Part, std::size_t N>
void RecentParts::forget(zkSharedPart_OLD<Part> (&list)[N], const Part* part)
{
    for (auto& recent : list)
        if (recent.get() == part)
            recent.reset();
}

// The argument serves just to pick the overload, which lets the templates below work for paints
// and strokes alike. A call moves the counter on, so it should be made only to store something.
// Overwriting the slot drops the list's hold on the old part; appearances using it keep theirs.
zkSharedPart_OLD<zkPaint_OLD>& recentSlot(zkPaint_OLD const*)
{
    RecentParts& recent = recentParts();
    return recent.paints[recent.nextPaint++ % std::size(recent.paints)];
}

zkSharedPart_OLD<zkStroke_OLD>& recentSlot(zkStroke_OLD const*)
{
    RecentParts& recent = recentParts();
    return recent.strokes[recent.nextStroke++ % std::size(recent.strokes)];
}

zkSharedPart_OLD<zkPaint_OLD> findRecent(const zkPaint_OLD& paint)
{
    RecentParts& recent = recentParts();
    return RecentParts::find(recent.paints, recent.lastPaints, paint);
}

zkSharedPart_OLD<zkStroke_OLD> findRecent(const zkStroke_OLD& stroke)
{
    RecentParts& recent = recentParts();
    return RecentParts::find(recent.strokes, recent.lastStrokes, stroke);
}

void forgetRecent(const zkPaint_OLD* paint) { RecentParts::forget(recentParts().paints, paint); }
void forgetRecent(const zkStroke_OLD* stroke)
{
    RecentParts::forget(recentParts().strokes, stroke);
}

// Overloads that lead the templates to the matching public copy method.
std::unique_ptr<zkPaint_OLD> copyPart(const zkPaint_OLD* paint)
{
    return zkGObjectAppearance_OLD::copyPaint(paint);
}

std::unique_ptr<zkStroke_OLD> copyPart(const zkStroke_OLD* stroke)
{
    return zkGObjectAppearance_OLD::copyStroke(stroke);
}

// A part of the plain kind (a copy of which is the same in all it draws and answers) is
// shared: with the appearances that hold it already unless one of them lent it out for
// writing, else with an equal one copied lately. Other kinds are copied, as always.
template <class Part>
zkSharedPart_OLD<Part> shareOrCopy(const Part* source)
{
    if (!source)
        return {};
    if (!plainKind(*source))
        return zkSharedPart_OLD<Part>(copyPart(source));
    // A lent part may still be written through the pointer that was handed out. Joining it would
    // let those writes show up in this appearance as well, so a lent source goes on to the search
    // and the copy.
    if (source->isHeld() && !source->isLent())
        return zkSharedPart_OLD<Part>::joining(source);
    if (auto recent = findRecent(*source))
        return recent;
    zkSharedPart_OLD<Part> copy(copyPart(source));
    // The new copy now has two holders, the caller and the list, which is the case ownPart
    // resolves without copying.
    recentSlot(source) = copy;
    return copy;
}

// The part for a writer: copied first while other appearances hold it too. A part held by
// this appearance and the thread's list of recent copies alone is let go of by the list
// rather than copied.
template <class Part>
Part* ownPart(zkSharedPart_OLD<Part>& part)
{
    if (part.isShared()) {
        // Two holders can be this appearance and the list, or two appearances. Forgetting frees
        // the part in the first case and changes nothing in the second, which is why isShared is
        // asked again. With two appearances and the list there are three holders, and the part is
        // copied at once.
        if (part->getNumOfHolders() == 2)
            forgetRecent(part.get());
        if (part.isShared())
            part = zkSharedPart_OLD<Part>(copyPart(part.get()));
    }
    return part.getOwn();
}

// The part handed out writable: it stays this appearance's own from now on.
template <class Part>
Part* lendPart(zkSharedPart_OLD<Part>& part)
{
    Part* own = ownPart(part);
    if (own)
        own->markLent();
    return own;
}

// A plain part this appearance alone holds, lent for one call and given back: it joins an
// equal part copied lately, or becomes the one the next equal part joins. A part that is
// never found equal (a dashed stroke or one in error) stays this appearance's own.
template <class Part>
void giveBack(zkSharedPart_OLD<Part>& part)
{
    // A part that others hold as well is left as it is, since this appearance may not change its
    // state alone.
    Part* own = part.isShared() ? nullptr : part.getOwn();
    if (!own)
        return;
    own->markReturned();
    auto const* plain = plainKind(*own);
    // Comparing the part with itself finds those that are never equal to anything. Storing them
    // would use up slots that no search could hit.
    if (!plain || !plain->isSameAs(*plain))
        return;
    // Taking the recent part frees the one held so far, so a pointer lent out earlier must not be
    // used after this call.
    if (auto recent = findRecent(*own))
        part = std::move(recent);
    else
        recentSlot(own) = part;
}

} // namespace

// The settings argument is not used; the new appearance starts without any parts.
zkGObjectAppearance_OLD::zkGObjectAppearance_OLD(const zkUserSettings*)
{
    createError();
    failIfError();
    setDefaults();
}

zkGObjectAppearance_OLD::zkGObjectAppearance_OLD(const zkGObjectAppearance_OLD* other)
{
    createError();
    failIfError();
    set(other);
    // set records its failures instead of throwing, so they are turned into an exception here. A
    // source that is itself in error therefore cannot be copied by this constructor. The error is
    // copied into the exception before the parts are released.
    if (isError()) {
        zkConstructionFailure_OLD failure(mError.get());
        mBorderStroke.reset();
        mBorderPaint.reset();
        mFillPaint.reset();
        mShadow.reset();
        throw failure;
    }
}

zkGObjectAppearance_OLD::~zkGObjectAppearance_OLD() = default;

void zkGObjectAppearance_OLD::createError()
{
    mError.reset();
}

void zkGObjectAppearance_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(mError.get());
}

// Null gives null, and a non-null stroke yields a new object. The static casts rely on getID
// naming the real class. A stroke of an unknown kind becomes a default basic stroke, and one
// derived from the basic stroke is reduced to its basic values.
std::unique_ptr<zkStroke_OLD> zkGObjectAppearance_OLD::copyStroke(const zkStroke_OLD* stroke)
{
    if (!stroke)
        return nullptr;
    switch (stroke->getID()) {
    case zkStroke_OLD::kCombined:
        return std::make_unique<zkCombinedStroke>(static_cast<const zkCombinedStroke*>(stroke));
    case zkStroke_OLD::kWave:
        return std::make_unique<zkWaveStroke>(static_cast<const zkWaveStroke*>(stroke));
    default:
        // Nearly every stroke and paint of a chart is a plain one: its exact kind is told
        // without searching the class hierarchy.
        if (typeid(*stroke) == typeid(zkBasicStroke))
            return std::make_unique<zkBasicStroke>(static_cast<const zkBasicStroke*>(stroke));
        auto const* basic = dynamic_cast<const zkBasicStroke*>(stroke);
        return basic ? std::make_unique<zkBasicStroke>(basic) : std::make_unique<zkBasicStroke>();
    }
}

// Follows the same scheme as copyStroke: an unknown kind ends as a default basic paint and not as
// null.
std::unique_ptr<zkPaint_OLD> zkGObjectAppearance_OLD::copyPaint(const zkPaint_OLD* paint)
{
    if (!paint)
        return nullptr;
    switch (paint->getID()) {
    case zkPaint_OLD::kLinearGradient:
        return std::make_unique<zkLinearGradient>(static_cast<const zkLinearGradient*>(paint));
    case zkPaint_OLD::kRadialGradient:
        return std::make_unique<zkRadialGradient>(static_cast<const zkRadialGradient*>(paint));
    case zkPaint_OLD::kTexture:
        return std::make_unique<zkTexturePaint_OLD>(static_cast<const zkTexturePaint_OLD*>(paint));
    default:
        if (typeid(*paint) == typeid(zkBasicPaint))
            return std::make_unique<zkBasicPaint>(static_cast<const zkBasicPaint*>(paint));
        auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
        return basic ? std::make_unique<zkBasicPaint>(basic) : std::make_unique<zkBasicPaint>();
    }
}

bool zkGObjectAppearance_OLD::hasStroke() const { return static_cast<bool>(mBorderStroke); }
// The border is judged by its paint alone. A stroke without a border paint, or with a transparent
// one, gives no border.
bool zkGObjectAppearance_OLD::hasBorder() const
{
    return mBorderPaint && !mBorderPaint->isTransparent();
}
bool zkGObjectAppearance_OLD::hasFill() const { return mFillPaint && !mFillPaint->isTransparent(); }
bool zkGObjectAppearance_OLD::hasShadow() const { return mShadow && mShadow->hasShadow(); }

// Although const, this may replace the held stroke with a private copy and mark it as lent, so a
// plain read through it costs later sharing. shareBorderStrokeAgain ends the loan once the caller
// has finished with the pointer.
zkStroke_OLD* zkGObjectAppearance_OLD::getBorderStroke() const { return lendPart(mBorderStroke); }
void zkGObjectAppearance_OLD::shareBorderStrokeAgain() { giveBack(mBorderStroke); }
zkPaint_OLD* zkGObjectAppearance_OLD::getBorderPaint() const { return lendPart(mBorderPaint); }
zkPaint_OLD* zkGObjectAppearance_OLD::getFillPaint() const { return lendPart(mFillPaint); }
// The shadow is not shared between appearances, so it can be handed out without copying or
// marking.
zkShadow_OLD* zkGObjectAppearance_OLD::getShadow() const { return mShadow.get(); }
zkPaint_OLD* zkGObjectAppearance_OLD::getShadowPaint() const
{
    return mShadow ? mShadow->getPaint() : nullptr;
}

// The first part present answers for the whole appearance, in the order stroke, border paint, fill
// paint, shadow. This fits setStateFlag, which puts one flag on them all. Without parts the state
// is undefined, so the appearance is neither dimmed nor hilited.
short zkGObjectAppearance_OLD::getStateFlag() const
{
    if (mBorderStroke)
        return mBorderStroke->getStateFlag();
    if (mBorderPaint)
        return mBorderPaint->getStateFlag();
    if (mFillPaint)
        return mFillPaint->getStateFlag();
    if (mShadow)
        return mShadow->getStateFlag();
    return zkAppearance_OLD::kUndefined;
}

bool zkGObjectAppearance_OLD::isDimmed() const
{
    return getStateFlag() == zkAppearance_OLD::kDimmed;
}
bool zkGObjectAppearance_OLD::isHilited() const
{
    return getStateFlag() == zkAppearance_OLD::kHilited;
}

// The flag lives in the parts and not in the appearance: with no parts it is not kept, and a part
// set later brings its own flag.
void zkGObjectAppearance_OLD::setStateFlag(short flag)
{
    // A shared part is made this appearance's own only when its flag changes.
    auto setOn = [flag](auto& part) {
        if (part && part->getStateFlag() != flag)
            ownPart(part)->setStateFlag(flag);
    };
    setOn(mBorderStroke);
    setOn(mBorderPaint);
    setOn(mFillPaint);
    if (mShadow)
        mShadow->setStateFlag(flag);
}

void zkGObjectAppearance_OLD::setDefaults()
{
    // The error is cleared too, so this also makes an appearance usable again after a failure.
    resetError();
    mBorderStroke.reset();
    mBorderPaint.reset();
    mFillPaint.reset();
    mShadow.reset();
}

void zkGObjectAppearance_OLD::set(const zkGObjectAppearance_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The other's error state is taken over first. If that is an error, the parts of this
    // appearance stay as they were.
    setError(other->mError.read());
    if (isError())
        return;
    // The first failure stops the copying. Parts replaced before it remain, so a failed call can
    // leave a mixture of old and new ones.
    if (!setBorderStroke(other->getSharedBorderStroke()) ||
        !setBorderPaint(other->getSharedBorderPaint()) ||
        !setFillPaint(other->getSharedFillPaint()))
        return;
    setShadow(other->getShadow());
}

// Returns whether the whole appearance is free of errors, so an earlier error gives false even
// when this part is fine. A part error is ignored when present is false.
bool zkGObjectAppearance_OLD::copyPartError(const zkError* error, bool present)
{
    if (present && error && error->isError())
        setError(error);
    return !isError();
}

// Each part is freed before its replacement is made, so a failed allocation leaves the
// part absent.
template <class Holder, class Make>
static bool replacePart(Holder& part, Make make, zkGObjectAppearance_OLD& owner,
                        const wchar_t* location)
{
    // Whatever make reads must not be owned by this part alone, because it would be gone by the
    // time make runs. The callers that take a source compare addresses first for that reason.
    part.reset();
    try {
        // Only std::bad_alloc is caught, which includes zkConstructionFailure_OLD; other
        // exceptions pass through with the part already empty.
        part = make();
    } catch (const std::bad_alloc& failure) {
        if (zkError* error = owner.getError())
            zkConstructionFailure_OLD::record(failure, *error,
                                              zkGObjectAppearance_OLD::kClassName + location);
        return false;
    }
    // A part that was built but is in error stays in place, and its error becomes the
    // appearance's.
    if (part && part->isError())
        owner.setError(part->getError());
    return !owner.isError();
}

// The address test also protects the source: a part held just here would be freed by the reset in
// replacePart before it could be copied.
template <class Part>
bool zkGObjectAppearance_OLD::replaceShared(zkSharedPart_OLD<Part>& part, const Part* source,
                                            const wchar_t* location)
{
    // The same part, or none for none (most appearances copied from another have no border
    // or fill of their own): nothing to replace.
    if (source == part.get())
        return !isError();
    return replacePart(part, [source] { return shareOrCopy(source); }, *this, location);
}

// The new default stroke is not entered in the recent list, so this appearance is its sole holder
// until another one joins it.
bool zkGObjectAppearance_OLD::setBorderStroke()
{
    return replacePart(
        mBorderStroke,
        [] { return zkSharedPart_OLD<zkStroke_OLD>(std::make_unique<zkBasicStroke>()); }, *this,
        L"/createBorderStroke/1");
}

bool zkGObjectAppearance_OLD::setBorderPaint()
{
    return replacePart(
        mBorderPaint,
        [] { return zkSharedPart_OLD<zkPaint_OLD>(std::make_unique<zkBasicPaint>()); }, *this,
        L"/createBorderPaint/1");
}

bool zkGObjectAppearance_OLD::setFillPaint()
{
    return replacePart(
        mFillPaint, [] { return zkSharedPart_OLD<zkPaint_OLD>(std::make_unique<zkBasicPaint>()); },
        *this, L"/createFillPaint/1");
}

bool zkGObjectAppearance_OLD::setShadow()
{
    return replacePart(
        mShadow, [] { return std::make_unique<zkShadow_OLD>(); }, *this, L"/createShadow/1");
}

bool zkGObjectAppearance_OLD::setBorderStroke(const zkStroke_OLD* stroke)
{
    return replaceShared(mBorderStroke, stroke, L"/createBorderStroke/2");
}

bool zkGObjectAppearance_OLD::setBorderPaint(const zkPaint_OLD* paint)
{
    return replaceShared(mBorderPaint, paint, L"/createBorderPaint/2");
}

bool zkGObjectAppearance_OLD::setFillPaint(const zkPaint_OLD* paint)
{
    return replaceShared(mFillPaint, paint, L"/createFillPaint/2");
}

bool zkGObjectAppearance_OLD::setShadow(const zkShadow_OLD* shadow)
{
    // Passing the appearance's own shadow must not reach replacePart, which would delete it before
    // copying.
    if (shadow == mShadow.get())
        return !isError();
    return replacePart(
        mShadow, [shadow] { return shadow ? std::make_unique<zkShadow_OLD>(shadow) : nullptr; },
        *this, L"/createShadow/2");
}

// Clearing the paint does not create a shadow just to empty it; with no shadow the result simply
// tells whether the appearance is free of errors. Setting a paint creates a default shadow first
// when there is none.
bool zkGObjectAppearance_OLD::setShadowPaint(const zkPaint_OLD* paint)
{
    if (!paint) {
        if (mShadow)
            mShadow->setPaint(nullptr);
        return copyPartError(mShadow ? mShadow->getError() : nullptr, mShadow != nullptr);
    }
    if (!mShadow && !setShadow())
        return false;
    mShadow->setPaint(paint);
    return copyPartError(mShadow->getError(), true);
}

void zkGObjectAppearance_OLD::assignBorderStroke(zkAssign* statement)
{
    // An empty argument means no change, so the present stroke is kept.
    if (!statement || statement->isEmpty(statement->getArgumentOffset()))
        return;
    if (mBorderStroke) {
        // An existing stroke is updated in place. ownPart separates it from other appearances
        // first, so the statement changes this one alone. It is not marked as lent, as no pointer
        // leaves the method.
        ownPart(mBorderStroke)->assign(statement);
        copyPartError(mBorderStroke->getError(), true);
        return;
    }
    replacePart(
        mBorderStroke,
        [statement] {
            return zkSharedPart_OLD<zkStroke_OLD>(std::make_unique<zkBasicStroke>(statement));
        },
        *this, L"/createBorderStroke/3");
}

bool zkGObjectAppearance_OLD::isPictureStatement(zkAssign* statement) const
{
    long const fn = statement->getFnIndex();
    return fn == zkFunction::kAddPicture || fn == zkFunction::kBackgroundPict ||
           fn == zkFunction::kChartBackgroundPict;
}

// Picks the paint class from the statement. Three items give a basic paint built from them; five
// items starting with 1 or 2 give a linear or radial gradient; five starting with another number
// give a default basic paint. A border paint is never a texture, since pictures are considered for
// fills only. No path returns null, which lets the callers use the result without a test.
std::unique_ptr<zkPaint_OLD> zkGObjectAppearance_OLD::createPaint(zkAssign* statement, bool isFill)
{
    if (isFill && isPictureStatement(statement))
        return std::make_unique<zkTexturePaint_OLD>(statement);
    long const k = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(k);
    if (n == 0 && statement->isEmpty(k + 1))
        return std::make_unique<zkBasicPaint>();
    if (n < kMinGradientItems)
        return std::make_unique<zkBasicPaint>(statement);
    switch (statement->getNthShort(k, 0)) {
    case kLinearKind:
        return std::make_unique<zkLinearGradient>(statement);
    case kRadialKind:
        return std::make_unique<zkRadialGradient>(statement);
    default:
        return std::make_unique<zkBasicPaint>();
    }
}

void zkGObjectAppearance_OLD::createBorderPaint(zkAssign* statement)
{
    mBorderPaint.reset();
    try {
        mBorderPaint = zkSharedPart_OLD<zkPaint_OLD>(createPaint(statement, false));
    } catch (...) {
        // Any exception is recorded as out of memory here, while createFillPaint tells the causes
        // apart.
        mBorderPaint.reset();
        setError(zkError::kOutOfMemory, objectAppearanceClassName() + L"/createBorderPaint/3");
        return;
    }
    copyPartError(mBorderPaint->getError(), true);
}

void zkGObjectAppearance_OLD::createFillPaint(zkAssign* statement)
{
    mFillPaint.reset();
    try {
        mFillPaint = zkSharedPart_OLD<zkPaint_OLD>(createPaint(statement, true));
    } catch (const zkGRAPH::zkExceptionRuntime_v3& e) {
        mFillPaint.reset();
        // A runtime exception carries its own message, and that text is stored in place of a
        // memory error.
        mError->set(runtimeMessage(e));
        return;
    } catch (const std::bad_alloc& failure) {
        mFillPaint.reset();
        // record keeps a more precise error carried by the failure, so the reason a texture could
        // not be built is not lost behind out of memory.
        zkConstructionFailure_OLD::record(failure, *mError.get(), objectAppearanceClassName() + L"/createFillPaint/3");
        return;
    }
    copyPartError(mFillPaint->getError(), true);
}

void zkGObjectAppearance_OLD::assignBorderPaint(zkAssign* statement)
{
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    // The paint may be given in either of two neighbouring arguments, so the old one is kept only
    // if both are empty.
    if (statement->isEmpty(k) && statement->isEmpty(k + 1))
        return;
    createBorderPaint(statement);
}

void zkGObjectAppearance_OLD::assignFillPaint(zkAssign* statement)
{
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    // A picture statement is recognized by its function, and empty arguments at these two places
    // do not stop it.
    if (!isPictureStatement(statement) && statement->isEmpty(k) && statement->isEmpty(k + 1))
        return;
    createFillPaint(statement);
}

// Emptiness is not tested here, so a non-null statement replaces the shadow; assignTextPaint makes
// that test before calling.
void zkGObjectAppearance_OLD::assignShadow(zkAssign* statement)
{
    if (!statement)
        return;
    replacePart(
        mShadow, [statement] { return std::make_unique<zkShadow_OLD>(statement); }, *this,
        L"/createShadow/3");
}

// The text colour is stored as the fill paint. The shadow is read by moving the statement's
// argument offset forward and back again; the return on error comes before the first move, so the
// offset is left as it was found.
void zkGObjectAppearance_OLD::assignTextPaint(zkAssign* statement)
{
    if (!statement || statement->isEmpty(statement->getArgumentOffset()))
        return;
    createFillPaint(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(kTextShadowOffset);
    if (!statement->isEmpty(statement->getArgumentOffset())) {
        assignShadow(statement);
        setTextShadowFilter();
    }
    statement->moveArgumentOffset(-kTextShadowOffset);
}

// The filter colour takes the basic paint's alpha as a fraction of 255, so a
// translucent text shadow stays translucent for the filter-shadow devices.
void zkGObjectAppearance_OLD::setTextShadowFilter()
{
    // The shadow is absent if assignShadow ran out of memory, and then there is nothing to hand to
    // the fill paint.
    if (!mShadow || !mFillPaint)
        return;
    // This translucent black stays in use when the shadow has no paint or one that is not basic,
    // such as a gradient.
    zkGRAPH::zkColor color(0.0, 0.0, 0.0, 0.3333);
    const zkPaint_OLD* paint = mShadow->getPaint();
    if (paint && paint->getID() == zkPaint_OLD::kBasic) {
        auto const* basic = static_cast<const zkBasicPaint*>(paint);
        // An alpha of 51 becomes 51 / 255.0 = 0.2; dividing by a double keeps the fraction.
        color = zkGRAPH::zkColor(static_cast<unsigned long>(basic->getRed()),
                                 static_cast<unsigned long>(basic->getGreen()),
                                 static_cast<unsigned long>(basic->getBlue()),
                                 basic->getAlpha() / 255.0);
    }
    // The filter is stored in the fill paint, which may be shared, so it is made this appearance's
    // own first. Otherwise every text with the same colour would receive this shadow.
    ownPart(mFillPaint)->setShadow(
        color, zkGRAPH::zkPoint2D(mShadow->getXOffset(), mShadow->getYOffset()),
        mShadow->getBlurRadius());
}

// Asking has an effect: a stroke in error passes its error on to the appearance, so a later
// isError is true as well. An absent stroke counts as free of error. The three checks below work
// the same way.
bool zkGObjectAppearance_OLD::isBorderStrokeError()
{
    return mBorderStroke && mBorderStroke->isError() &&
           !copyPartError(mBorderStroke->getError(), true);
}

bool zkGObjectAppearance_OLD::isBorderPaintError()
{
    return mBorderPaint && mBorderPaint->isError() &&
           !copyPartError(mBorderPaint->getError(), true);
}

bool zkGObjectAppearance_OLD::isFillPaintError()
{
    return mFillPaint && mFillPaint->isError() && !copyPartError(mFillPaint->getError(), true);
}

bool zkGObjectAppearance_OLD::isShadowError()
{
    return mShadow && mShadow->isError() && !copyPartError(mShadow->getError(), true);
}

zkError* zkGObjectAppearance_OLD::getError() const { return mError.get(); }
bool zkGObjectAppearance_OLD::isError() const { return mError.isError(); }

void zkGObjectAppearance_OLD::setError(const zkError* error)
{
    mError.set(error);
}

void zkGObjectAppearance_OLD::setError(short code)
{
    mError->set(code);
}

void zkGObjectAppearance_OLD::setError(short code, const std::wstring& location)
{
    mError->set(code, location);
}

void zkGObjectAppearance_OLD::setError(short code, const std::wstring& location,
                                       const std::wstring& detail)
{
    mError->set(code, location, detail);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode)
{
    mError->set(code, subCode);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode, const std::wstring& location)
{
    mError->set(code, subCode, location);
}

void zkGObjectAppearance_OLD::setError(short code, short subCode, const std::wstring& location,
                                       const std::wstring& detail)
{
    mError->set(code, subCode, location, detail);
}

void zkGObjectAppearance_OLD::resetError()
{
    mError.reset();
}

void zkGObjectAppearance_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGObjectAppearance_OLD");
    if (!frame.isActive())
        return;
    // The members are read directly and not through the getters, so dumping neither copies a
    // shared part nor marks it as lent.
    if (mBorderStroke)
        mBorderStroke->dump(frame.getSubLevel(), frame.getPath());
    if (mBorderPaint)
        mBorderPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mFillPaint)
        mFillPaint->dump(frame.getSubLevel(), frame.getPath());
    if (mShadow)
        mShadow->dump(frame.getSubLevel(), frame.getPath());
    mError.dump(frame.getSubLevel(), frame.getPath());
}
