#include "host/FrameLoop.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"

namespace host {
namespace {

using Clock = Screen::Clock;
using namespace std::chrono_literals;

// What a display that reports no rate is taken to run at.
constexpr Clock::duration UNREPORTED_REFRESH = Clock::duration(1s) / 60;

// A rate outside these is a driver's mistake, and is taken as none: paced to it, the game would
// step a few times a second, or draw as fast as it can.
constexpr Clock::duration LONGEST_REFRESH = Clock::duration(1s) / 24;
constexpr Clock::duration SHORTEST_REFRESH = Clock::duration(1s) / 1000;

Clock::duration refreshOf(const Screen& screen) {
  const std::optional<Clock::duration> reported = screen.refreshPeriod();
  if (!reported || *reported < SHORTEST_REFRESH || *reported > LONGEST_REFRESH) {
    return UNREPORTED_REFRESH;
  }
  return *reported;
}

// The first pictures are presented early, for the loop to find out whether the swap waits: one that
// does cannot come back before its refresh. A few in a row that come back early tell it apart from
// a stall.
constexpr int PROBES = 16;
constexpr int UNWAITED_SWAPS_TO_TIME_BY_CLOCK = 4;
// So many probes made too late to tell, as pictures that take most of a refresh are, call for room
// before the refresh for those after them; one or two are late by chance.
constexpr int PROBES_TOO_LATE_FOR_ROOM = 4;

// Room left before a refresh for the waking up late that every sleep and swap suffers.
Clock::duration marginOf(Clock::duration refresh) {
  return std::max<Clock::duration>(refresh / 8, 1ms);
}

// A probe made later than this before its refresh cannot tell a swap that waits from one that
// returns at once: both come back about as the refresh comes.
Clock::duration lateToTell(Clock::duration refresh) {
  return 2 * marginOf(refresh);
}

// A waiting swap made sooner than this before its refresh would show at the one before. A probe
// made so early tells a waiting swap from one that takes up to 5/8 of a refresh to copy.
Clock::duration earliestPresentBefore(Clock::duration refresh) {
  return refresh * 3 / 4;
}

// A waiting swap that returns more than half a refresh after the refresh that its picture was drawn
// for has missed it, or was held up: the two look the same.
bool hasMissed(Clock::time_point shown, Clock::time_point returned, Clock::duration refresh) {
  return returned - shown > refresh / 2;
}

// So many pictures in a row too long for a share are a change of scene, which chance seldom brings.
constexpr size_t IN_A_ROW_FOR_SCENE = 3;

// So many pictures in a row longer than the pacer makes up are the cost of those to come.
constexpr int OVERLONG_PICTURES_TO_KEEP = 8;

// A picture that takes longer than twice the median, and a quarter of a refresh more, is a stall:
// a scene that loads, or a swap held up by another program. It tells nothing of those to come.
constexpr int STALL_RATIO = 2;
Clock::duration stallSlack(Clock::duration refresh) {
  return refresh / 4;
}

// A share falls only with this much room to spare, or a cost near a refresh would flip it to and
// fro.
Clock::duration shareHysteresis(Clock::duration refresh) {
  return refresh / 4;
}

// Beside the present's margin, where the swap waits, the drawings leave less room at high rates:
// there the margin's least millisecond is much of a refresh, and a quarter more would let a grown
// share fall only for pictures of half one. With the margin it is three eighths of a refresh, but
// never under an eighth; the long view of the drawings keeps chance from flipping the share.
Clock::duration hysteresisBesideMargin(Clock::duration refresh) {
  return std::max(refresh / 8, refresh * 3 / 8 - marginOf(refresh));
}

// Where the swap waits, a picture too long for its share misses its refresh, and those after it
// keep to the share: a hitch. Two among the last 30 tell nothing of the pictures to come, so the
// share grows only for three; but it falls only where all of them fit the share below, or each
// hitch would flip it to and fro.
constexpr size_t HITCHES_TO_KEEP_A_SHARE = 2;
size_t hitchesAllowed(bool isFalling) {
  return isFalling ? 0 : HITCHES_TO_KEEP_A_SHARE;
}

// Where a waiting swap returns as a rule later than a present's margin after its refresh, the
// earliest of its returns may be late as well, and the grid with them: the present leaves room for
// that.
Clock::duration lateGridAllowance(Clock::duration refresh) {
  return refresh / 4;
}

// Returns that showed at their refreshes and come, as a rule, more than half a present's margin
// after the grid lie so near the margin that a miss or two carry the median of all across it.
Clock::duration nearlyLate(Clock::duration refresh) {
  return marginOf(refresh) / 2;
}

// A picture tried with less of the grid's allowance than it has, leaves at least this much more
// than the longest lead that missed.
Clock::duration leadResolution(Clock::duration refresh) {
  return refresh / 32;
}

// A waiting swap that returns less than this after its refresh has shown at it; one that missed
// returns a refresh later. The two are told apart where the returns come as a rule within half as
// much, for then hardly any of those that showed come later.
Clock::duration shownWithin(Clock::duration refresh) {
  return refresh * 3 / 4;
}

// The grid's period is fitted from this many returns on.
constexpr size_t RETURNS_TO_FIT = 32;
// A return that comes so much sooner than all those before it says that they were all late by as
// much, as through a compositor that has stopped. Read as a drift, it would bend the period.
Clock::duration soonerThanTheRest(Clock::duration period) {
  return period / 8;
}
// Of the first returns after a step, so many on the grid that it moved to hold it: one of them may
// be held up. Later ones tell nothing, as the period fit tilts the grid back to late returns.
constexpr size_t RETURNS_TO_JUDGE_A_STEP = 4;
constexpr size_t RETURNS_TO_HOLD_A_STEP = 3;
// The period takes an eighth of the drift that each fit reads, and keeps within a hundredth of the
// reported one.
constexpr int PERIOD_SMOOTHING = 8;
constexpr int MOST_DRIFT = 100;

constexpr engine::Logger pictureLog{"pictures"};

double millis(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

FrameLoop::FrameLoop(Screen& screen, Clock::duration stepInterval)
    : _screen(screen),
      _stepInterval(stepInterval),
      _reportedRefresh(refreshOf(screen)),
      _pacer(stepInterval, screen.now()),
      _timing(screen.swapWaits() ? Timing::BySwap : Timing::ByClock),
      _lastShown(screen.now()),
      _probesLeft(PROBES),
      _logsPictures(screen.logsPictures()),
      _start(screen.now()) {
  _grid.restart(_reportedRefresh);
}

void FrameLoop::run(Game& game) {
  while (!game.isOver()) {
    if (game.isInBackground()) game.waitInBackground();
    showPicture(game);
  }
}

void FrameLoop::showPicture(Game& game) {
  followRefresh();
  const bool isProbe = _timing == Timing::BySwap && _probesLeft > 0;
  const Clock::time_point shown = nextShowing(_screen.now(), isProbe);
  const Clock::duration allowance = busyAllowance(isProbe);
  // Input that is read as late as the picture allows shows the sooner.
  const Clock::time_point start = shown - cost() - presentMargin();
  const bool startsLate = _timing == Timing::ByClock || (!isProbe && _lateStart.isOn());
  if (startsLate && _screen.now() < start) _screen.sleepUntil(start);
  const Clock::time_point began = _screen.now();
  const int steps = _pacer.takeStepsFor(shown);
  for (int left = steps; left > 0 && !game.isOver(); --left) game.step();
  if (game.isOver()) return;
  _stepsTaken += steps;
  const float stepFraction = _pacer.stepFraction(shown);
  game.draw(stepFraction);
  const Clock::duration drawing = _screen.now() - began;
  if (_timing == Timing::ByClock) {
    presentByClock(shown, drawing);
  } else {
    presentBySwap(shown, drawing, allowance, isProbe);
  }
  if (_logsPictures) logPicture(shown, steps, stepFraction, startsLate);
}

// The next refresh of the share, unless the picture can no longer be ready for it: after a stall,
// in the background, or as the share grows. Then the first refresh that it can still make. Where
// the swap does not wait, a picture that is late by less than half a refresh, while pictures as a
// rule fit, shows as it is ready, drawn for that moment: a little late is a smaller jump than a
// refresh missed.
Clock::time_point FrameLoop::nextShowing(Clock::time_point now, bool isProbe) const {
  const Clock::duration refresh = period();
  const Clock::time_point shown = _lastShown + _share * refresh;
  const Clock::time_point ready = now + timeToReady(isProbe);
  if (shown >= ready) return shown;
  if (!isProbe && canTellGridLead() && ready - gridAllowance() + triedAllowance() <= shown) {
    return shown;  // tried with less of the allowance: missed, it shows where it would anyway
  }
  const bool usuallyFits = usualCost() + marginOf(_reportedRefresh) <= _share * _reportedRefresh;
  if (_timing == Timing::ByClock && usuallyFits && ready - shown < refresh / 2) return ready;
  return shown + (ready - shown + refresh - 1ns) / refresh * refresh;
}

// A probe's return tells whether the swap waits only where its present was made early enough, so
// after some that were too late to tell, the probes are given room to be made as early as may be.
// Where the long view keeps a share that the last few pictures would grow, the usual picture is
// what comes next, and a long one is a hitch.
Clock::duration FrameLoop::timeToReady(bool isProbe) const {
  if (_timing == Timing::ByClock) return usualCost();
  if (isProbe && _probesNeedRoom) return cost() + earliestPresentBefore(_reportedRefresh);
  return (_isHeldBack ? usualCost() : swapCost(false)) + gridAllowance();
}

Clock::duration FrameLoop::period() const {
  return _timing == Timing::BySwap ? _grid.period() : _reportedRefresh;
}

// The picture showed at the refresh of the grid that followed its present, though the swap may
// return long after: the rhythm is the display's, not that of the returns.
void FrameLoop::presentBySwap(Clock::time_point shown, Clock::duration drawing,
                              Clock::duration allowance, bool isProbe) {
  keepBusy(_returnedLate + drawing, allowance);
  keepCost(drawing);
  const Clock::time_point earliest = shown - earliestPresentBefore(_reportedRefresh);
  if (_screen.now() < earliest) _screen.sleepUntil(earliest);
  const Clock::time_point made = _screen.now();
  _screen.present();
  const Clock::time_point returned = _screen.now();
  _lastShown = _grid.follow(made, returned);
  _returnedLate = returned - _lastShown;
  judgeLateReturns(returned);
  if (isProbe) {
    learnWhetherSwapWaits(made, shown, returned);
  } else if (_grid.hasComeSooner()) {
    _lateStart.tryLateAgain(returned);
    _falls = {};  // what the falls showed held for the late returns
  } else if (made < shown && _grid.isSettled()) {
    _lateStart.judge(returned, hasMissed(shown, returned, period()));
  }
  judgeGridLead(made, shown, returned, isProbe);
}

// A grid that has come sooner, as when a compositor stops, has left the late returns behind.
void FrameLoop::judgeLateReturns(Clock::time_point returned) {
  if (_grid.hasComeSooner()) _lateReturns = {};
  _lateReturns.judge(returned, _grid.usualLateness() > marginOf(_reportedRefresh),
                     _grid.usualLatenessOfShown() > nearlyLate(_reportedRefresh),
                     _returnedLate > period() / 2);
}

// What the leads have shown holds only for the grid as it lies, and while the returns are late.
// Where a miss cannot be told from a late return, the least lead that showed may have been one
// that missed, so the allowance is whole again.
void FrameLoop::judgeGridLead(Clock::time_point made, Clock::time_point shown,
                              Clock::time_point returned, bool isProbe) {
  if (isProbe || _grid.hasComeSooner() || !_grid.isSettled() || !_lateReturns.areLate()) {
    _gridLead = {};
  } else if (!canTellGridLead()) {
    _gridLead.forgetShown();
  } else if (made < shown) {
    _gridLead.judge(shown - made, returned - shown < shownWithin(period()));
  }
}

bool FrameLoop::canTellGridLead() const {
  return _grid.isSettled() && _grid.usualLateness() < shownWithin(period()) / 2;
}

// The picture shows as the swap is done. The rhythm is the loop's own, so a swap that is late once
// leaves it as it was.
void FrameLoop::presentByClock(Clock::time_point shown, Clock::duration drawing) {
  const Clock::duration swapTime = _swapTimes.median();
  if (_screen.now() < shown - swapTime) _screen.sleepUntil(shown - swapTime);
  const Clock::time_point made = _screen.now();
  _screen.present();
  _swapTimes.keep(_screen.now() - made);
  keepCost(drawing + (_screen.now() - made));
  _lastShown += (shown - _lastShown) / _reportedRefresh *
                _reportedRefresh;  // the refresh, though it came late
}

void FrameLoop::learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown,
                                      Clock::time_point returned) {
  --_probesLeft;
  const Clock::duration margin = marginOf(_reportedRefresh);
  if (made > shown - lateToTell(_reportedRefresh)) {
    _probesNeedRoom = ++_probesTooLate >= PROBES_TOO_LATE_FOR_ROOM;
    return;
  }
  const bool hasWaited = returned >= shown - margin;
  _swapsThatDidNotWait = hasWaited ? 0 : _swapsThatDidNotWait + 1;
  if (_swapsThatDidNotWait >= UNWAITED_SWAPS_TO_TIME_BY_CLOCK) _timing = Timing::ByClock;
}

// The window may have moved to a display of another rate.
void FrameLoop::followRefresh() {
  const Clock::duration refresh = refreshOf(_screen);
  if (refresh == _reportedRefresh) return;
  _reportedRefresh = refresh;
  _grid.restart(refresh);
  _lateStart = {};
  _lateReturns = {};
  _gridLead = {};
  _falls = {};
  _drawings = {};
  _busyTimes = {};
  _isHeldBack = false;
  _isForScene = false;
  _share = shareThatFits(1);
}

// A picture longer than the steps that the pacer makes up for one is a stall, even among the first
// pictures, where there are too few peers to tell it by; unless many in a row are, as on a machine
// too slow for the game.
void FrameLoop::keepCost(Clock::duration picture) {
  const bool isOverlong = picture > FramePacer::MOST_STEPS_PER_PICTURE * _stepInterval;
  _overlongInARow = isOverlong ? _overlongInARow + 1 : 0;
  if (isOverlong && _overlongInARow < OVERLONG_PICTURES_TO_KEEP) return;
  _costs.keep(picture);
  if (_timing == Timing::BySwap && !isStallAmong(_costs, picture)) {
    _drawings.keep(refreshesFor(picture, presentMargin()));
  }
  judgeShare(_screen.now());
}

void FrameLoop::keepBusy(Clock::duration busy, Clock::duration allowance) {
  _busy.keep(busy, allowance);
  if (!isStallAmong(_busy, busy)) _busyTimes.keep(refreshesFor(busy + allowance, {}));
}

bool FrameLoop::isStallAmong(const Recent& peers, Clock::duration duration) const {
  return duration > peers.median() * STALL_RATIO + stallSlack(_reportedRefresh);
}

int FrameLoop::refreshesFor(Clock::duration picture, Clock::duration margin) const {
  return static_cast<int>((picture + margin + _reportedRefresh - 1ns) / _reportedRefresh);
}

// Where the swap waits, three hitches among the last 30 pictures grow the share, and none fall it,
// though both come by chance where a few pictures in a hundred take just over a refresh, or have
// their returns held up; so the last 512 must agree, by their drawings or by the time from the
// refresh before each to its present. But the last three too long are a change of scene: then the
// 30 tell when it has passed. So are changes before there are pictures enough to tell.
FrameLoop::ShareChange FrameLoop::confirmedChange(int fitting) const {
  const ShareChange kept{_share, _isForScene};
  if (fitting == _share) return kept;
  const bool isForScene = fitting > _share && wereLatestLongerThan(_share);
  if (_timing == Timing::ByClock) return {fitting, isForScene || !_costs.isFull()};
  if (!_drawings.canJudge() || !_busyTimes.canJudge()) return {fitting, true};
  if (fitting > _share) {
    const bool isConfirmed =
        isForScene || _drawings.areOftenLongerThan(_share) || _busyTimes.areOftenLongerThan(_share);
    return isConfirmed ? ShareChange{fitting, isForScene} : kept;
  }
  const bool isConfirmed = _isForScene || (_drawings.areSeldomLongerThan(fitting) &&
                                           _busyTimes.areSeldomLongerThan(fitting));
  return isConfirmed ? ShareChange{fitting, false} : kept;
}

void FrameLoop::judgeShare(Clock::time_point now) {
  const int fitting = shareThatFits(_share);
  const ShareChange change = unlessHeld(confirmedChange(fitting), now);
  _isHeldBack = fitting > change.share;
  _falls.judge(now, change.share > _share && !change.isForScene, change.share);
  _isForScene = change.isForScene;
  if (change.share != _share) {
    if (change.share < _share && !_falls.isHeld(now)) _falls.fell(now);
    _share = change.share;
    _falls.restart();
  } else if (_share > 1) {
    judgeSnugFall(now);
  }
}

// No fall goes below the held share: a share grown above it, as for a change of scene, falls to it.
FrameLoop::ShareChange FrameLoop::unlessHeld(ShareChange change, Clock::time_point now) const {
  if (change.share >= _share || !_falls.isHeld(now)) return change;
  const int share = std::max(change.share, _falls.heldShare());
  return share == _share ? ShareChange{_share, _isForScene} : ShareChange{share, change.isForScene};
}

void FrameLoop::judgeSnugFall(Clock::time_point now) {
  if (!fitsSnugly((_share - 1) * _reportedRefresh)) {
    _falls.restart();
  } else if (_falls.hasFittedFor(now)) {
    --_share;
    _isForScene = false;
    _falls.fell(now);
  }
}

// Where the swap does not wait, a picture begun too late for its drawing shows late, so where the
// share leaves time for them, slow pictures that are 8 of the last 30 or more count, though the
// median would take them for stalls whenever they are fewer than half. Where it leaves none, the
// pictures begun as early as for them would only flip between the two costs as the slow ones come
// and go about 8 of the 30; and where the swap waits, the share holds them.
Clock::duration FrameLoop::cost() const {
  const Clock::duration slack = stallSlack(_reportedRefresh);
  const Clock::duration ofPeers = _costs.mostOfPeers(slack);
  if (_timing == Timing::BySwap) return ofPeers;
  const Clock::duration ofCommon = _costs.mostOfCommon(slack);
  return ofCommon + presentMargin() <= _share * _reportedRefresh ? ofCommon : ofPeers;
}

// The median, but for a burst among the first pictures, which is then the median itself.
Clock::duration FrameLoop::usualCost() const {
  return std::min(_costs.median(), cost());
}

Clock::duration FrameLoop::swapCost(bool isFalling) const {
  return _costs.mostOfPeers(stallSlack(_reportedRefresh), hitchesAllowed(isFalling));
}

Clock::duration FrameLoop::swapBusy(bool isFalling) const {
  return _busy.mostOfPeers(stallSlack(_reportedRefresh), hitchesAllowed(isFalling));
}

Clock::duration FrameLoop::swapBusyAlone() const {
  return _busy.mostOfPeers(stallSlack(_reportedRefresh), hitchesAllowed(true),
                           Recent::Besides::LeftOut);
}

// Where the returns are late, the grid lies no later than the least lead that showed: the margin
// beside it is for waking up late, as ever. But a compositor may now and then need a picture a few
// ms before the refresh, which one lead that showed does not tell: a margin more is left for that.
Clock::duration FrameLoop::gridAllowance() const {
  const bool returnsLate = _timing == Timing::BySwap && _lateReturns.areLate();
  if (!returnsLate) return 0ns;
  const Clock::duration most = lateGridAllowance(_reportedRefresh);
  const Clock::duration least = std::min(marginOf(_reportedRefresh), most);  // at high rates, most
  const std::optional<Clock::duration> shown = _gridLead.leastShown();
  return shown ? std::clamp(*shown, least, most) : most;
}

// Of the allowance, what a picture's busy time counts: as little as the plan tries it with, for a
// picture that misses without that much is put a refresh later. Where no lead can be told, the
// whole allowance is left for want of knowing better, and the pictures may well not need it. After
// a return that missed, or was held up, the busy time holds a refresh already; where the grid lies
// later than the allowance, every picture misses so, and counted with the allowance as well, those
// misses would grow a share that they would miss as much at. A return missed where it came more
// than half a refresh later than those that showed, as a rule: where the returns spread over more
// than half a refresh, many that showed come later than that after the grid.
Clock::duration FrameLoop::busyAllowance(bool isProbe) const {
  const bool hasReturnShown = _returnedLate <= _grid.usualLatenessOfShown() + period() / 2;
  return !isProbe && hasReturnShown && canTellGridLead() ? triedAllowance() : 0ns;
}

// A little more than the longest lead that missed.
Clock::duration FrameLoop::triedAllowance() const {
  return std::min(_gridLead.mostMissed() + leadResolution(_reportedRefresh), gridAllowance());
}

void FrameLoop::GridLead::judge(Clock::duration lead, bool hasShown) {
  if (_leastShown && lead >= *_leastShown) {
    _missedWithin = (_missedWithin << 1 | static_cast<uint32_t>(!hasShown)) & ((1u << JUDGED) - 1);
    if (std::popcount(_missedWithin) >= MISSES_TO_FORGET) *this = {};
  } else if (hasShown) {
    _leastShown = lead;
  } else {
    _mostMissed = std::max(_mostMissed, lead);
  }
}

Clock::duration FrameLoop::presentMargin() const {
  return marginOf(_reportedRefresh) + gridAllowance();
}

// The fewest refreshes that the pictures fit in, up to as many as the steps that the pacer makes up
// for one picture; fewer than `current` only with room to spare.
int FrameLoop::shareThatFits(int current) const {
  const int most = std::max(
      1, static_cast<int>(FramePacer::MOST_STEPS_PER_PICTURE * _stepInterval / _reportedRefresh));
  for (int share = 1; share < most; ++share) {
    const Clock::duration time = share * _reportedRefresh;
    if (share < current ? fitsWithRoom(time) : fitsIn(time, false)) return share;
  }
  return most;
}

// The room to spare is at least as much as any allowance that a picture is tried with, so the busy
// time alone falls with the allowance left: counted as well, a share that grew for a heavier scene
// stayed grown where the pictures after it fit the share below with the allowance and most of the
// room.
bool FrameLoop::fitsWithRoom(Clock::duration time) const {
  const Clock::duration room = shareHysteresis(_reportedRefresh);
  if (_timing == Timing::ByClock) return fitsIn(time - room, true);
  return swapCost(true) + presentMargin() + hysteresisBesideMargin(_reportedRefresh) <= time &&
         swapBusyAlone() + room <= time;
}

// Where the swap waits, a picture that is late misses its refresh, so it fits only if it can be
// drawn after the return before it, too; where it does not, one a little late shows as it is ready,
// so the usual picture is what fits.
bool FrameLoop::fitsIn(Clock::duration time, bool isFalling) const {
  if (_timing == Timing::ByClock) return usualCost() + presentMargin() <= time;
  return swapCost(isFalling) + presentMargin() <= time && swapBusy(isFalling) <= time;
}

// Where the swap waits, a picture drawn after a late return must still leave its margin; its busy
// time holds the allowance that it was tried with already.
bool FrameLoop::fitsSnugly(Clock::duration time) const {
  if (_timing == Timing::ByClock) return fitsIn(time, true);
  const Clock::duration margin = marginOf(_reportedRefresh);
  return std::max(swapCost(true) + presentMargin(), swapBusy(true) + margin) <= time;
}

bool FrameLoop::Falls::hasFittedFor(Clock::time_point now) {
  if (!_fitsSince) _fitsSince = now;
  return now - *_fitsSince >= _wait;
}

void FrameLoop::Falls::fell(Clock::time_point now) {
  _fellAt = now;
  restart();
}

void FrameLoop::Falls::judge(Clock::time_point now, bool hasGrown, int share) {
  if (!_fellAt) return;
  if (hasGrown && now - *_fellAt < TRIAL) {
    _wait = std::min(2 * _wait, LONGEST_WAIT);
    _heldUntil = now + _wait;
    _heldShare = share;
    _fellAt.reset();
  } else if (now - *_fellAt >= TRIAL) {
    _wait = FIRST_WAIT;
    _fellAt.reset();
  }
}

bool FrameLoop::LongView::areOftenLongerThan(int share) const {
  return OFTEN * longerThan(share) >= kept();
}

bool FrameLoop::LongView::areSeldomLongerThan(int share) const {
  return SELDOM * longerThan(share) <= kept();
}

// A change of scene shows as a few in a row, which chance seldom brings; they are the pictures
// kept, for a heavier scene's first ones may have been stalls. The grid's allowance is left out:
// where it comes on, every picture would read as longer at once.
bool FrameLoop::wereLatestLongerThan(int share) const {
  for (size_t back = 0; back < IN_A_ROW_FOR_SCENE; ++back) {
    if (refreshesFor(_costs.latest(back), marginOf(_reportedRefresh)) <= share) return false;
  }
  return true;
}

size_t FrameLoop::LongView::longerThan(int share) const {
  size_t longer = 0;
  for (size_t i = _count - kept(); i < _count; ++i) longer += _refreshes[i % KEPT] > share;
  return longer;
}

// The moment is counted in steps, so that its change from one picture to the next, times the
// distance of a step, is how far the picture moved what it shows.
void FrameLoop::logPicture(Clock::time_point shown, int steps, float stepFraction,
                           bool wasBegunLate) {
  pictureLog.debug(
      "shown {:.3f} ms, planned {:.3f} ms, {} steps, fraction {:.4f}, moment {:.4f}, begun {}",
      millis(_screen.now() - _start), millis(shown - _start), steps, stepFraction,
      static_cast<double>(_stepsTaken - 1) + stepFraction, wasBegunLate ? "late" : "at once");
}

void FrameLoop::LateReturns::judge(Clock::time_point now, bool areLate, bool areNearlyLate,
                                   bool hasMissed) {
  if (_areLate) {
    if (!areLate && now >= _keptUntil) beOnTime();
    return;
  }
  const bool isAmongTheFirst = _judged < JUDGED_AFTER_ON_TIME;
  if (isAmongTheFirst) {
    ++_judged;
    _missed += hasMissed;
  }
  const bool haveTippedTheMedian = areLate && areNearlyLate && _missed > 0 && isAmongTheFirst;
  if (_missed >= MISSES_TO_BE_LATE_AGAIN || haveTippedTheMedian) {
    beLate(now, std::clamp(2 * _spell, FIRST_SPELL, LONGEST_SPELL));
  } else if (areLate) {
    beLate(now, {});
  }
}

void FrameLoop::LateReturns::beLate(Clock::time_point now, Clock::duration spell) {
  _areLate = true;
  _spell = spell;
  _keptUntil = now + spell;
}

void FrameLoop::LateReturns::beOnTime() {
  _areLate = false;
  _judged = 0;
  _missed = 0;
}

void FrameLoop::LateStart::judge(Clock::time_point now, bool hasMissed) {
  _missed = (_missed << 1 | static_cast<uint32_t>(hasMissed)) & ((1u << JUDGED) - 1);
  if (_isOn) {
    _judged = std::min(_judged + 1, JUDGED);  // the late start may last as long as the game runs
    _lateMissed = _lateMissed << 1 | static_cast<uint64_t>(hasMissed);
    _lateJudged = std::min(_lateJudged + 1, LATE_JUDGED);
    judgeLateStart(now);
  } else {
    ++_judged;
    _missedSinceSwitch += hasMissed;
    judgeStartAtOnce(now);
  }
}

void FrameLoop::LateStart::tryLateAgain(Clock::time_point now) {
  if (!_isOn) startLate(now, true);
}

void FrameLoop::LateStart::judgeLateStart(Clock::time_point now) {
  if (_isOnTrial && misses() >= MISSES_ON_TRIAL) {
    _spell = std::min(2 * _spell, LONGEST_SPELL);
    startAtOnce(now);
  } else if (!_isOnTrial && misses() >= MISSES_TO_START_AT_ONCE && now >= _keptUntil) {
    startAtOnce(now);
  } else if (_isOnTrial && _judged >= JUDGED) {
    _isOnTrial = false;
    _spell = FIRST_SPELL;
  }
}

void FrameLoop::LateStart::judgeStartAtOnce(Clock::time_point now) {
  if (missesAsOftenAsLate()) {
    _keptSpell = std::min(2 * _keptSpell, LONGEST_SPELL);
    _keptUntil = now + _keptSpell;
    _spell = FIRST_SPELL;
    startLate(now, false);
  } else if (now - _switchedAt >= _spell) {
    _keptSpell = FIRST_SPELL;
    startLate(now, true);
  }
}

// Half as often as the late start did: held-up returns, or refreshes that never came, miss as
// often however a picture is begun.
bool FrameLoop::LateStart::missesAsOftenAsLate() const {
  return misses() >= MISSES_AT_ONCE_TO_GIVE_UP &&
         2 * _missedSinceSwitch >= _lateMissShare * _judged;
}

// Of many pictures begun late, not only of those that led to the switch, which are the worst.
void FrameLoop::LateStart::startAtOnce(Clock::time_point now) {
  _lateMissShare = static_cast<double>(std::popcount(_lateMissed)) / _lateJudged;
  switchTo(false, now);
}

void FrameLoop::LateStart::startLate(Clock::time_point now, bool isOnTrial) {
  _isOnTrial = isOnTrial;
  switchTo(true, now);
}

void FrameLoop::LateStart::switchTo(bool isOn, Clock::time_point now) {
  _isOn = isOn;
  _missed = 0;
  _judged = 0;
  _missedSinceSwitch = 0;
  _switchedAt = now;
}

int FrameLoop::LateStart::misses() const {
  return std::popcount(_missed);
}

void FrameLoop::RefreshGrid::restart(Clock::duration period) {
  _reported = period;
  _period = period;
  _count = 0;
  _lateness = {};
  _shownLateness = {};
  _sinceStep = KEPT;
}

Clock::time_point FrameLoop::RefreshGrid::follow(Clock::time_point made,
                                                 Clock::time_point returned) {
  if (_count == 0) _anchor = returned;
  const Return shown{_count == 0 ? 0 : firstFrom(made), returned};
  const bool isSooner = _count > 0 && lateness(shown) < -soonerThanTheRest(_period);
  if (isSooner) moveKeptBy(lateness(shown));
  followStep(isSooner, lateness(shown));
  _returns[_count++ % KEPT] = shown;
  fit();
  _lateness.keep(lateness(shown));
  if (lateness(shown) <= _period / 2) _shownLateness.keep(lateness(shown));
  return at(shown.refresh);
}

// The returns after a step tell whether it held: on the grid, as where a compositor stopped; or as
// late as before, as where it skipped its work once, and then the grid lies before them until the
// moved returns are no longer kept.
void FrameLoop::RefreshGrid::followStep(bool isStep, Clock::duration lateness) {
  _hasComeSooner = false;
  if (isStep) {
    _sinceStep = 0;
    _onGridSinceStep = 0;
    return;
  }
  if (_sinceStep >= KEPT) return;
  ++_sinceStep;
  const bool isOnGrid = lateness < soonerThanTheRest(_period);
  if (_sinceStep <= RETURNS_TO_JUDGE_A_STEP && isOnGrid) {
    ++_onGridSinceStep;
    _hasComeSooner = _onGridSinceStep == RETURNS_TO_HOLD_A_STEP;
  }
}

bool FrameLoop::RefreshGrid::isSettled() const {
  return _sinceStep >= KEPT || _onGridSinceStep >= RETURNS_TO_HOLD_A_STEP;
}

int64_t FrameLoop::RefreshGrid::firstFrom(Clock::time_point moment) const {
  int64_t refresh = (moment - _anchor) / _period;  // toward zero
  if (at(refresh) < moment) ++refresh;
  return refresh;
}

void FrameLoop::RefreshGrid::moveKeptBy(Clock::duration shift) {
  for (size_t i = _count - std::min(_count, KEPT); i < _count; ++i) _returns[i % KEPT].at += shift;
}

const FrameLoop::RefreshGrid::Return& FrameLoop::RefreshGrid::earliestOf(size_t begin,
                                                                         size_t end) const {
  size_t earliest = begin;
  for (size_t i = begin + 1; i < end; ++i) {
    if (lateness(_returns[i % KEPT]) < lateness(_returns[earliest % KEPT])) earliest = i;
  }
  return _returns[earliest % KEPT];
}

// The period from how the earliest returns of the older half and of the newer half lie on the
// grid; then the grid along the earliest of all.
void FrameLoop::RefreshGrid::fit() {
  const size_t count = std::min(_count, KEPT);
  const size_t oldest = _count - count;
  if (count >= RETURNS_TO_FIT) {
    const Return& older = earliestOf(oldest, oldest + count / 2);
    const Return& newer = earliestOf(oldest + count / 2, _count);
    if (newer.refresh > older.refresh) {
      const Clock::duration drift =
          (lateness(newer) - lateness(older)) / (newer.refresh - older.refresh);
      _period = std::clamp(_period + drift / PERIOD_SMOOTHING, _reported - _reported / MOST_DRIFT,
                           _reported + _reported / MOST_DRIFT);
    }
  }
  _anchor += lateness(earliestOf(oldest, _count));
}

Clock::duration FrameLoop::Recent::median() const {
  return atRank(std::min(_count, KEPT) / 2);
}

Clock::duration FrameLoop::Recent::atRank(size_t rank) const {
  const size_t count = std::min(_count, KEPT);
  std::array<Clock::duration, KEPT> sorted = _durations;
  std::nth_element(sorted.begin(), sorted.begin() + rank, sorted.begin() + count);
  return sorted[rank];
}

Clock::duration FrameLoop::Recent::mostOfPeers(Clock::duration slack, size_t few,
                                               Besides besides) const {
  return mostBelow(median() * STALL_RATIO + slack, slack, few, besides);
}

Clock::duration FrameLoop::Recent::mostOfCommon(Clock::duration slack) const {
  const size_t upperQuartile = std::min(_count, KEPT) * 3 / 4;
  return mostBelow(atRank(upperQuartile) * STALL_RATIO + slack, slack, 0, Besides::Counted);
}

// Among the first few, the latest far shorter than the rest says that those before it were the
// stall: their median cannot, for it is the stall itself.
Clock::duration FrameLoop::Recent::mostBelow(Clock::duration stall, Clock::duration slack,
                                             size_t few, Besides besides) const {
  const size_t count = std::min(_count, KEPT);
  std::array<Clock::duration, KEPT> peers{};
  size_t ofPeers = 0;
  for (size_t i = 0; i < count; ++i) {
    if (_durations[i] <= stall) peers[ofPeers++] = _durations[i] + besideOf(i, besides);
  }
  std::sort(peers.begin(), peers.begin() + ofPeers);
  const Clock::duration most =
      ofPeers == 0 ? Clock::duration{} : peers[ofPeers - 1 - std::min(few, ofPeers - 1)];
  const Clock::duration latestBeside =
      _count == 0 ? Clock::duration{} : besideOf((_count - 1) % KEPT, besides);
  return _count < FIRST_FEW ? std::min(most, latest() * STALL_RATIO + slack + latestBeside) : most;
}

}  // namespace host
