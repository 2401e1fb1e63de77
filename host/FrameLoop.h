#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/FramePacer.h"
#include "host/Screen.h"

namespace host {

// What the frame loop runs.
class Game {
 public:
  virtual ~Game() = default;

  virtual bool isOver() const = 0;
  virtual bool isInBackground() const = 0;

  // Returns at the next event, or after a while.
  virtual void waitInBackground() = 0;

  // Reads the input that has come, then takes one step.
  virtual void step() = 0;

  // `stepFraction` places the picture between the last two steps: 0 at the second-last, 1 at the
  // last.
  virtual void draw(float stepFraction) = 0;
};

// Shows a picture at every refresh of the screen, drawn where the game stands at the moment that it
// shows, and steps the game at a fixed rate ahead of that moment.
//
// The pictures keep to the display's refreshes: by the swap where it waits, by the loop's own clock
// where it does not. A picture that takes longer than a refresh shows at every second refresh, or
// third, evenly; one that is late shows at the next refresh that it can make, and the rhythm holds.
class FrameLoop {
 public:
  using Clock = Screen::Clock;

  FrameLoop(Screen& screen, Clock::duration stepInterval);

  // Until the game is over.
  void run(Game& game);

  // One picture: the steps that are due before it shows, its drawing, and its present.
  void showPicture(Game& game);

 private:
  // Who keeps the pictures on the display's rhythm.
  enum class Timing {
    BySwap,   // the swap waits: it returns as the picture shows at a refresh, or later
    ByClock,  // the swap does not wait: the loop sleeps until each refresh's moment itself
  };

  // The latest of some durations.
  class Recent {
   public:
    static constexpr size_t KEPT = 30;
    static constexpr size_t FIRST_FEW = KEPT / 2;  // too few for their median to tell a stall

    // With what a duration asks beside it, which tells nothing of stalls.
    void keep(Clock::duration duration, Clock::duration beside = {}) {
      _besides[_count % KEPT] = beside;
      _durations[_count++ % KEPT] = duration;
    }
    // So many before the latest.
    Clock::duration latest(size_t back = 0) const {
      return back < std::min(_count, KEPT) ? _durations[(_count - 1 - back) % KEPT]
                                           : Clock::duration{};
    }
    Clock::duration median() const;
    bool isFull() const { return _count >= KEPT; }
    enum class Besides { Counted, LeftOut };
    // The longest but for stalls, longer than twice the median and `slack` more; and but for the
    // `few` longest of the others. Each with what it asks beside it, unless that is left out.
    Clock::duration mostOfPeers(Clock::duration slack, size_t few = 0,
                                Besides besides = Besides::Counted) const;
    // The same, but stalls are longer than twice the upper quartile and `slack` more: durations as
    // many as 8 of 30 kept, as where every other picture is slow, are no stalls, though the median
    // takes them for stalls whenever they are fewer than half.
    Clock::duration mostOfCommon(Clock::duration slack) const;

   private:
    Clock::duration atRank(size_t rank) const;  // of those kept, from the shortest
    Clock::duration mostBelow(Clock::duration stall, Clock::duration slack, size_t few,
                              Besides besides) const;
    Clock::duration besideOf(size_t at, Besides besides) const {
      return besides == Besides::Counted ? _besides[at] : Clock::duration{};
    }

    std::array<Clock::duration, KEPT> _durations{};
    std::array<Clock::duration, KEPT> _besides{};
    size_t _count = 0;
  };

  // The refreshes of the display, as the returns of a waiting swap show them. A return comes as its
  // picture shows or later, never sooner, so the grid lies along the earliest returns; and its
  // period is fitted to them, for a display may run a little off the rate that it reports.
  class RefreshGrid {
   public:
    static constexpr size_t KEPT = 128;

    void restart(Clock::duration period);
    Clock::duration period() const { return _period; }
    // The refresh at which a picture presented at `made` showed, its swap having returned at
    // `returned`.
    Clock::time_point follow(Clock::time_point made, Clock::time_point returned);
    // How long after the refresh at which it showed the swap of a picture returned, as a rule.
    Clock::duration usualLateness() const { return _lateness.median(); }
    // The same of the returns that came within half a refresh of it: not those that missed it,
    // or were held up.
    Clock::duration usualLatenessOfShown() const { return _shownLateness.median(); }
    // Whether the returns have come much sooner than all those before them, a few in a row.
    bool hasComeSooner() const { return _hasComeSooner; }
    // Whether what the grid says of a return's lateness holds: not so where it has moved to one
    // sooner return that those after it do not follow.
    bool isSettled() const;

   private:
    struct Return {
      int64_t refresh;
      Clock::time_point at;
    };

    Clock::time_point at(int64_t refresh) const { return _anchor + refresh * _period; }
    int64_t firstFrom(Clock::time_point moment) const;
    Clock::duration lateness(const Return& r) const { return r.at - at(r.refresh); }
    void moveKeptBy(Clock::duration shift);
    void followStep(bool isStep, Clock::duration lateness);
    const Return& earliestOf(size_t begin, size_t end) const;
    void fit();

    std::array<Return, KEPT> _returns{};
    size_t _count = 0;
    Clock::duration _reported{};
    Clock::duration _period{};
    Clock::time_point _anchor;  // of refresh 0
    Recent _lateness;
    Recent _shownLateness;
    size_t _sinceStep = KEPT;     // returns since the grid last moved its kept returns
    size_t _onGridSinceStep = 0;  // of the first of those, on the grid
    bool _hasComeSooner = false;
  };

  // Where the swap waits, a picture is begun as late as it can be and still make its refresh. But
  // where every return comes some while after its refresh, as through a compositor, the grid lies
  // after the display's refreshes by as much, and pictures so timed miss them. Then each is begun
  // as soon as the one before has returned, for a spell that grows each time that the late start,
  // tried again, misses as before, and that ends where the returns come sooner. Where the pictures
  // begun at once miss at least half as often, their misses are returns held up, or refreshes that
  // never came, and the late start is kept for a while.
  class LateStart {
   public:
    bool isOn() const { return _isOn; }
    // After each picture that was presented before the refresh that it was drawn for.
    void judge(Clock::time_point now, bool hasMissed);
    // Where the returns have come sooner, as when a compositor stops.
    void tryLateAgain(Clock::time_point now);

   private:
    // Of the last `JUDGED` pictures begun late, so many that miss call for the start at once;
    // fewer, where it helped before. Of those begun at once, so many that miss, at least half as
    // often as the last `LATE_JUDGED` begun late, say that the misses were not the late start's.
    static constexpr int JUDGED = 16;
    static constexpr int MISSES_TO_START_AT_ONCE = 6;
    static constexpr int MISSES_ON_TRIAL = 2;
    static constexpr int MISSES_AT_ONCE_TO_GIVE_UP = 4;
    static constexpr int LATE_JUDGED = 64;
    static constexpr Clock::duration FIRST_SPELL = std::chrono::seconds(4);
    static constexpr Clock::duration LONGEST_SPELL = std::chrono::seconds(64);

    void judgeLateStart(Clock::time_point now);
    void judgeStartAtOnce(Clock::time_point now);
    bool missesAsOftenAsLate() const;
    void startAtOnce(Clock::time_point now);
    void startLate(Clock::time_point now, bool isOnTrial);
    void switchTo(bool isOn, Clock::time_point now);
    int misses() const;

    bool _isOn = true;
    uint32_t _missed = 0;        // of the last `JUDGED` pictures since the switch, a bit each
    int _judged = 0;             // since the switch; begun late, up to `JUDGED`
    int _missedSinceSwitch = 0;  // of those begun at once
    uint64_t _lateMissed = 0;    // of the last `LATE_JUDGED` pictures begun late, a bit each
    int _lateJudged = 0;         // of those, up to `LATE_JUDGED`
    double _lateMissShare = 1;   // of those, as the start at once began
    bool _isOnTrial = false;     // the late start, after a spell of the other that helped
    Clock::duration _spell = FIRST_SPELL;      // of a start at once
    Clock::duration _keptSpell = FIRST_SPELL;  // of the late start, where the other missed as often
    Clock::time_point _switchedAt;
    Clock::time_point _keptUntil;
  };

  // Whether the returns of a waiting swap come, as a rule, later than a present's margin after the
  // grid's refreshes, so that the grid may lie late and a present leaves room for that. The room
  // makes the pictures show at their refreshes, and then their returns come on the grid; taken as
  // on time, the room goes, the pictures miss, and they come a refresh late, until their median
  // says so again. So where most of the first pictures after the returns came on time miss, the
  // returns are late again at once, for a spell that doubles each time that it happens again; but
  // not where the returns themselves say that they are late again, unless they say so among those
  // first pictures, after one missed, while the returns that showed lie near the margin: there a
  // miss or two without the room carry the median across it, and back once the room is there.
  class LateReturns {
   public:
    bool areLate() const { return _areLate; }
    // After each return: `areLate` by the last returns, `areNearlyLate` by those of them that
    // showed at their refreshes; `hasMissed` where it came a refresh late.
    void judge(Clock::time_point now, bool areLate, bool areNearlyLate, bool hasMissed);

   private:
    static constexpr int JUDGED_AFTER_ON_TIME = 8;
    static constexpr int MISSES_TO_BE_LATE_AGAIN = 6;  // returns held up seldom come so many
    static constexpr Clock::duration FIRST_SPELL = std::chrono::seconds(4);
    // Where the returns have come on time for good, the room is kept as long.
    static constexpr Clock::duration LONGEST_SPELL = std::chrono::seconds(16);

    void beLate(Clock::time_point now, Clock::duration spell);
    void beOnTime();

    bool _areLate = false;
    Clock::duration _spell{};
    Clock::time_point _keptUntil;
    int _judged = JUDGED_AFTER_ON_TIME;  // since the returns came on time; none before
    int _missed = 0;                     // of those
  };

  // How much of the grid's allowance the presents need: the grid may lie late, but seldom by a
  // whole quarter of a refresh. A picture that would make the next refresh but for the allowance is
  // tried for it, as it would show at the one after anyway: where it shows, the grid lies no later
  // than its lead, before the grid's refresh, and the allowance shrinks to that; where it misses,
  // no picture is tried with a lead as short again. Returns held up look like misses, so only a few
  // among the presents made with the lead that showed say that it no longer holds.
  class GridLead {
   public:
    // After each present made before the grid's refresh, by `lead`, where the returns are late.
    void judge(Clock::duration lead, bool hasShown);
    // The least lead that has shown, if any.
    std::optional<Clock::duration> leastShown() const { return _leastShown; }
    // The longest lead that has missed, shorter than the least that has shown.
    Clock::duration mostMissed() const { return _mostMissed; }
    // But not the leads that missed.
    void forgetShown() {
      _leastShown.reset();
      _missedWithin = 0;
    }

   private:
    static constexpr int JUDGED = 16;
    static constexpr int MISSES_TO_FORGET = 4;

    std::optional<Clock::duration> _leastShown;
    Clock::duration _mostMissed{};
    uint32_t _missedWithin = 0;  // of the last `JUDGED` presents made with at least the least lead
  };

  // A share falls only with room to spare below, or a cost near a refresh would flip it to and fro.
  // But pictures of most of a refresh never leave that room, so a share that grew for a heavier
  // scene also falls where the pictures have fitted the share below without it for a while. Where
  // the share grows again soon after a fall of either kind, but for a change of scene, the share
  // below did not hold: the while doubles, and for as long no fall comes by the room either; a
  // share grown above the held one, as for a change of scene, falls back to it, which tries
  // nothing, so that the while stays as it is and the snug fall too waits for the hold to end. So
  // pictures that only seem to fit the share below, as where the grid lies later than their margin
  // and its allowance, try it ever more seldom.
  class Falls {
   public:
    // After each picture that keeps the share, where they fit the share below without the room.
    bool hasFittedFor(Clock::time_point now);
    void restart() { _fitsSince.reset(); }
    // Whether a fall that did not hold keeps the share that it grew back to, by the room or
    // without it.
    bool isHeld(Clock::time_point now) const { return now < _heldUntil; }
    int heldShare() const { return _heldShare; }
    void fell(Clock::time_point now);
    // After each picture; `hasGrown` where the share grew to `share`, but for a change of scene.
    void judge(Clock::time_point now, bool hasGrown, int share);

   private:
    static constexpr Clock::duration FIRST_WAIT = std::chrono::seconds(4);
    static constexpr Clock::duration LONGEST_WAIT = std::chrono::seconds(64);
    static constexpr Clock::duration TRIAL = std::chrono::seconds(16);

    Clock::duration _wait = FIRST_WAIT;
    std::optional<Clock::time_point> _fitsSince;
    std::optional<Clock::time_point> _fellAt;  // within its trial
    Clock::time_point _heldUntil;
    int _heldShare = 1;
  };

  // The refreshes that each of the last pictures needed, but for stalls: for its drawing, or from
  // the refresh before it to its present with the allowance that it was tried with. Between its two
  // thresholds the share stays as it is: with fewer pictures, chance would carry it across every
  // few seconds where one in twenty is long, and with a lower threshold to fall, a few slow
  // pictures left over would keep it grown for good.
  class LongView {
   public:
    static constexpr size_t KEPT = 512;
    static constexpr size_t FEWEST = 128;  // to judge by

    void keep(int refreshes) {
      _refreshes[_count++ % KEPT] = static_cast<uint8_t>(std::min(refreshes, MOST_REFRESHES));
    }
    bool canJudge() const { return _count >= FEWEST; }
    // Of those kept: one in 16 or more.
    bool areOftenLongerThan(int share) const;
    // Of those kept: one in 48 or fewer.
    bool areSeldomLongerThan(int share) const;

   private:
    static constexpr int MOST_REFRESHES = UINT8_MAX;
    static constexpr size_t OFTEN = 16;
    static constexpr size_t SELDOM = 48;

    size_t kept() const { return std::min(_count, KEPT); }
    size_t longerThan(int share) const;

    std::array<uint8_t, KEPT> _refreshes{};
    size_t _count = 0;
  };

  struct ShareChange {
    int share;
    bool isForScene;  // a change of scene grew it: the last 30 fall it
  };

  Clock::time_point nextShowing(Clock::time_point now, bool isProbe) const;
  Clock::duration timeToReady(bool isProbe) const;  // for a picture begun now
  Clock::duration period() const;                   // from one showing to the next
  void presentBySwap(Clock::time_point shown, Clock::duration drawing, Clock::duration allowance,
                     bool isProbe);
  void presentByClock(Clock::time_point shown, Clock::duration drawing);
  void learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown,
                             Clock::time_point returned);
  void followRefresh();
  void keepCost(Clock::duration picture);
  Clock::duration cost() const;  // of the pictures to come
  Clock::duration usualCost() const;
  Clock::duration swapCost(bool isFalling) const;
  Clock::duration swapBusy(bool isFalling) const;
  Clock::duration swapBusyAlone() const;  // but for the allowance beside it, as for a fall
  bool fitsIn(Clock::duration time, bool isFalling) const;
  bool fitsWithRoom(Clock::duration time) const;  // to fall to
  Clock::duration gridAllowance() const;
  Clock::duration busyAllowance(bool isProbe) const;
  Clock::duration triedAllowance() const;
  bool canTellGridLead() const;
  void judgeLateReturns(Clock::time_point returned);
  void judgeGridLead(Clock::time_point made, Clock::time_point shown, Clock::time_point returned,
                     bool isProbe);
  Clock::duration presentMargin() const;
  int shareThatFits(int current) const;
  void judgeShare(Clock::time_point now);
  void keepBusy(Clock::duration busy, Clock::duration allowance);
  bool isStallAmong(const Recent& peers, Clock::duration duration) const;
  int refreshesFor(Clock::duration picture, Clock::duration margin) const;
  ShareChange confirmedChange(int fitting) const;
  ShareChange unlessHeld(ShareChange change, Clock::time_point now) const;
  bool wereLatestLongerThan(int share) const;
  void judgeSnugFall(Clock::time_point now);
  bool fitsSnugly(Clock::duration time) const;
  void logPicture(Clock::time_point shown, int steps, float stepFraction, bool wasBegunLate);

  Screen& _screen;
  Clock::duration _stepInterval;
  Clock::duration _reportedRefresh;
  FramePacer _pacer;
  Timing _timing;
  int _share = 1;                   // refreshes from one picture to the next
  Clock::time_point _lastShown;     // a refresh, as near as the loop knows
  Clock::duration _returnedLate{};  // after `_lastShown`, where the swap waits
  Recent _costs;
  Recent _busy;  // from the refresh before a picture to its present, where the swap waits; and the
                 // allowance that it was tried with, beside it
  RefreshGrid _grid;
  LateStart _lateStart;
  LateReturns _lateReturns;
  GridLead _gridLead;
  Falls _falls;
  LongView _drawings;
  LongView _busyTimes;  // from the refresh before each picture to its present, and its allowance
  bool _isHeldBack = false;  // from the share that the last 30 pictures ask for
  bool _isForScene = false;  // the share grew for a change of scene: the last 30 fall it
  Recent _swapTimes;         // where the swap does not wait
  int _probesLeft;
  int _swapsThatDidNotWait = 0;
  int _probesTooLate = 0;  // made too late to tell
  bool _probesNeedRoom = false;
  int _overlongInARow = 0;  // pictures longer than the steps that the pacer makes up
  bool _logsPictures;
  Clock::time_point _start;
  long _stepsTaken = 0;
};

}  // namespace host
