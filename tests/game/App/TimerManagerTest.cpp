/*
 * Drives TimerManager with a virtual clock and checks the exact order in which jobs start, fire,
 * finish and are freed. Tests add Probe jobs, which write their hooks and their own destruction
 * into a shared Journal; processAt sets the clock and runs one Process, and take() hands over the
 * lines written since the last take. The manager owns a job from Add onwards, so a raw pointer
 * kept by a test is good only while that job is queued. Initialize has to come before Add, because
 * without a queue the job is dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/App/TimerEvent.h"
#include "Classes/App/TimerManager.h"
#include "Classes/App/TimerQueue.h"
#include "framework/Base/Clock.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::logged;
using eng::test::Match;

namespace {

// Records every hook of every probe as "name:hook@ms after the start".
struct Journal {
    int64_t start = 0;
    std::vector<std::string> lines;
    // Probes built minus probes destroyed: above zero at the end means a leak, below zero a double
    // free.
    int live = 0;
    void note(const std::string& name, const char* hook) {
        lines.push_back(name + ":" + hook + "@" + std::to_string(Clock::GetCurrentTimeMS() - start));
    }
};

class Probe : public TimerEvent {
public:
    Probe(Journal& j, std::string name, float interval, int32_t repeat, int32_t id = 7)
        : TimerEvent(id, interval, repeat), j_(j), name_(std::move(name)) {
        ++j_.live;
    }
    // The line carries no time, so expected lists can name a free without knowing the clock.
    ~Probe() override {
        j_.lines.push_back(name_ + ":freed");
        --j_.live;
    }
    void StartEvent() override { j_.note(name_, "start"); }
    void IntervalEvent() override {
        // Noted before the callback runs, so the fire line comes ahead of anything the callback
        // causes, such as the start of a job it adds.
        j_.note(name_, "fire");
        if (onFire) onFire();
    }
    void FinishEvent() override {
        j_.note(name_, "finish");
        if (onFinish) onFinish();
    }
    void CancelEvent() override { j_.note(name_, "cancel"); }

    std::function<void()> onFire, onFinish;

private:
    Journal& j_;
    std::string name_;
};

struct Timers : ::testing::Test {
    eng::test::Headless h;
    // Declared before tm and so destroyed after it: jobs freed by the manager's destructor still
    // write into a living journal.
    Journal j;
    TimerManager tm;

    void SetUp() override {
        j.start = Clock::GetCurrentTimeMS();
        // With a null queue the manager makes its own, which the tests reach through
        // GetTimeQueue().
        tm.Initialize(nullptr);
    }
    // Moves the wall clock to `ms` after the start and runs one Process.
    void processAt(int64_t ms) {
        plat::setVirtualClock(j.start + ms);
        tm.Process(0);
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(j.lines);
        return out;
    }
    using Lines = std::vector<std::string>;
    // For lines whose order does not matter (the frees of one call).
    static Lines sorted(Lines l) {
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(Timers, DueTimeIsIntervalInWholeMillisecondsFromNow) {
    // Fractions of a millisecond are cut off, not rounded: 0.0015 s is 1.5 ms and gives 1, 1.9999
    // s gives 1999. UpdateTimeFinished counts the same interval from the time it is given, so 40 s
    // from 1000 is due at 41000.
    struct Case {
        float interval;
        int64_t wantMs;
    } cases[] = {{40.0f, 40000}, {15.0f, 15000}, {0.1f, 100}, {2.5f, 2500}, {0.0015f, 1}, {1.9999f, 1999}};
    for (const auto& c : cases) {
        TimerEvent e(1, c.interval, -1);
        EXPECT_EQ(e.GetDueTime() - j.start, c.wantMs) << c.interval;
        e.UpdateTimeFinished(1000);
        EXPECT_EQ(e.GetDueTime(), 1000 + c.wantMs) << c.interval;
    }
}

TEST_F(Timers, ForeverJobRearmsFromTheTimeOfTheCallThatFiredIt) {
    auto* p = new Probe(j, "alive", 40, -1);
    tm.Add(p);
    EXPECT_EQ(take(), (Lines{"alive:start@0"}));
    processAt(39999);
    EXPECT_TRUE(j.lines.empty());
    // The next due time is 40005 + 40000 = 80005, not 80000, which is why the call at 80004 stays
    // silent.
    processAt(40005);  // a late frame
    EXPECT_EQ(take(), (Lines{"alive:fire@40005"}));
    processAt(80004);
    EXPECT_TRUE(j.lines.empty());
    processAt(80005);
    // Long gap: one firing, no catching up.
    processAt(500000);
    // The firing just before moved the due time to 540000, so a second call at the same moment
    // finds nothing to do.
    processAt(500000);
    EXPECT_EQ(take(), (Lines{"alive:fire@80005", "alive:fire@500000"}));
    EXPECT_EQ(p->GetRepeatCount(), -1);
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 1u);
}

TEST_F(Timers, CountedJobFiresItsCountThenFinishesOnceAndIsFreed) {
    tm.Add(new Probe(j, "three", 1, 3));
    // The third firing and the finish fall in the same call at 3000; the calls at 4000 to 6000
    // show that nothing is left to run.
    for (int s = 1; s <= 6; ++s) processAt(s * 1000);
    EXPECT_EQ(take(), (Lines{"three:start@0", "three:fire@1000", "three:fire@2000", "three:fire@3000",
                             "three:finish@3000", "three:freed"}));
    EXPECT_EQ(j.live, 0);
    EXPECT_TRUE(tm.GetTimeQueue()->Empty());
}

TEST_F(Timers, CountBelowOneFiresOnceInsteadOfForever) {
    // -1 is the value for an endless job; zero and other negative counts are treated as a single
    // firing.
    for (int32_t count : {0, -2, -100}) {
        tm.Add(new Probe(j, "odd", 1, count));
        for (int s = 1; s <= 4; ++s) processAt(s * 1000);
        EXPECT_EQ(take(), (Lines{"odd:start@0", "odd:fire@1000", "odd:finish@1000", "odd:freed"})) << count;
        // Winds the clock back so the next round starts at 0 again and gives the same lines.
        plat::setVirtualClock(j.start);
    }
}

TEST_F(Timers, OneProcessFiresDueJobsInDueOrder) {
    // Added out of order; one late Process fires all of them earliest first.
    const float intervals[] = {0.1f, 0.05f, 0.3f, 0.2f, 0.25f, 0.15f, 0.35f, 0.01f, 0.12f, 0.5f};
    // Each probe is named after its interval in milliseconds; adding 0.5 before the cast keeps a
    // float product slightly under the whole number from losing one.
    for (float s : intervals) tm.Add(new Probe(j, std::to_string(int(s * 1000 + 0.5f)), s, 1));
    take();
    processAt(400);
    std::vector<std::string> fired;
    for (const std::string& l : take())
        if (l.find(":fire@") != std::string::npos) fired.push_back(l.substr(0, l.find(':')));
    EXPECT_EQ(fired, (Lines{"10", "50", "100", "120", "150", "200", "250", "300", "350"}));
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 1u);  // the 500 ms job is not due yet
}

TEST_F(Timers, TwoJobsAheadBy100And50FireEarlierFirst) {
    tm.Add(new Probe(j, "a100", 0.1f, 1));
    tm.Add(new Probe(j, "b50", 0.05f, 1));
    take();
    processAt(120);
    // A job is fired, finished and freed before the next due job gets its turn; the manager does
    // not fire all of them first.
    EXPECT_EQ(take(), (Lines{"b50:fire@120", "b50:finish@120", "b50:freed", "a100:fire@120", "a100:finish@120",
                             "a100:freed"}));
}

TEST_F(Timers, NothingHappensWithoutDueJobs) {
    TimerManager bare;
    bare.Process(0);  // no queue at all
    EXPECT_EQ(bare.GetTimeQueue(), nullptr);
    processAt(100000);  // empty heap
    tm.Add(new Probe(j, "later", 10, -1));
    take();
    processAt(109999);
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(Timers, ClearFreesEveryJobWithoutFinishingOrCancelling) {
    // Mixes one endless job with four counted ones, since Clear must free both kinds.
    for (int i = 0; i < 5; ++i) tm.Add(new Probe(j, "j" + std::to_string(i), 1.0f + i, i == 0 ? -1 : 2));
    take();
    tm.Clear();
    Lines lines = take();
    EXPECT_EQ(lines.size(), 5u);
    for (const std::string& l : lines) EXPECT_NE(l.find(":freed"), std::string::npos) << l;
    EXPECT_EQ(j.live, 0);
    EXPECT_TRUE(tm.GetTimeQueue()->Empty());
    // Clearing an empty queue is allowed and leaves no trace in the journal.
    tm.Clear();
    EXPECT_TRUE(j.lines.empty());
    processAt(10000);
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(Timers, DestructorFreesPendingJobs) {
    {
        TimerManager local;
        local.Initialize();
        local.Add(new Probe(j, "x", 5, -1));
        local.Add(new Probe(j, "y", 6, 3));
    }
    EXPECT_EQ(j.live, 0);
}

// Counts the frees that go through the queue's own release.
class CountingQueue : public TimerQueue {
public:
    explicit CountingQueue(int& released) : released_(released) {}
    // Counts and then hands the job to the base class, which does the freeing. Without that call
    // the count would still be right but j.live would stay above zero.
    void ReleaseData(TimerEvent* job) override {
        ++released_;
        TimerQueue::ReleaseData(job);
    }

private:
    int& released_;
};

TEST_F(Timers, InitializeTakesTheGivenQueueOnlyOnce) {
    int released = 0;
    {
        TimerManager m;
        // On the heap because the manager takes the queue over and clears it through ReleaseData
        // in its destructor.
        auto* mine = new CountingQueue(released);
        EXPECT_TRUE(m.Initialize(mine));
        EXPECT_EQ(m.GetTimeQueue(), mine);
        // On the stack on purpose: the manager already has a queue and must neither keep nor
        // delete this one, although Initialize still returns true.
        CountingQueue second(released);
        EXPECT_TRUE(m.Initialize(&second));
        EXPECT_TRUE(m.Initialize(nullptr));
        EXPECT_EQ(m.GetTimeQueue(), mine);
        m.Add(new Probe(j, "done", 1, 1));
        m.Add(new Probe(j, "left", 9, 1));
        plat::setVirtualClock(j.start + 1000);
        m.Process(0);
        EXPECT_EQ(released, 1);
    }
    EXPECT_EQ(released, 2);  // the manager's destructor clears through the queue
    EXPECT_EQ(j.live, 0);
}

TEST_F(Timers, AddBeforeInitializeFreesTheJobAndLogs) {
    TimerManager bare;
    // Add takes ownership even when it cannot queue the job: the probe is freed without its start
    // hook, and the log names it by its id, 3.
    bare.Add(new Probe(j, "early", 1, -1, 3));
    EXPECT_EQ(take(), (Lines{"early:freed"}));
    EXPECT_TRUE(logged("ERROR,timer manager not initialized, timer 3 dropped", Match::Prefix));
}

TEST_F(Timers, JobsAddedFromHooksAreQueuedSafely) {
    // An already-due job added from inside a firing: it must not take the
    // firing job's place on the heap.
    auto* parent = new Probe(j, "parent", 1, -1);
    auto* other = new Probe(j, "other", 5, -1);
    // The interval counts from construction, not from Add. Built at 0 and added at 1000, the child
    // is overdue and fires in the same call, then again at 1000 + 500.
    Probe* child = new Probe(j, "child", 0.5f, 2);  // due at 500, added at 1000
    // The lambda keeps its own copy of the pointer and clears it after the first use, because the
    // parent fires again at 5000 and the same job must not be queued twice.
    parent->onFire = [&, child]() mutable {
        if (child) tm.Add(child);
        child = nullptr;
    };
    tm.Add(parent);
    tm.Add(other);
    take();
    processAt(1000);
    EXPECT_EQ(take(), (Lines{"parent:fire@1000", "child:start@1000", "child:fire@1000"}));
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 3u);
    processAt(1500);
    EXPECT_EQ(take(), (Lines{"child:fire@1500", "child:finish@1500", "child:freed"}));
    processAt(5000);
    // The parent was due again at 2000 and the other job at 5000, so the parent goes first, with
    // one firing for the whole gap.
    EXPECT_EQ(take(), (Lines{"parent:fire@5000", "other:fire@5000"}));
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 2u);

    // A job that hands over to a follow-up when it finishes.
    tm.Clear();
    take();
    auto* first = new Probe(j, "first", 1, 1);
    first->onFinish = [&] { tm.Add(new Probe(j, "next", 2, 1)); };
    tm.Add(first);
    take();
    processAt(6000);
    // The follow-up starts before the first job is freed: the finishing job has to outlive its own
    // hook, as the running callback is stored inside it.
    EXPECT_EQ(take(), (Lines{"first:fire@6000", "first:finish@6000", "next:start@6000", "first:freed"}));
    processAt(8000);
    EXPECT_EQ(take(), (Lines{"next:fire@8000", "next:finish@8000", "next:freed"}));
    EXPECT_EQ(j.live, 0);
}

TEST_F(Timers, ClearFromInsideAFiringCancelsEverythingQueuedBeforeIt) {
    // A restart run from a timer's hook: the firing job, the jobs already
    // fired in this call and those still due are all dropped, none finished;
    // what the hook adds after clearing survives.
    auto* early = new Probe(j, "early", 1, -1);
    auto* trigger = new Probe(j, "trigger", 2, 5);
    auto* late = new Probe(j, "late", 3, -1);
    // The callback is a member of the trigger, so the trigger must stay alive until the hook
    // returns; the Add after Clear still uses what the callback captured.
    trigger->onFire = [&] {
        tm.Clear();
        tm.Add(new Probe(j, "fresh", 10, -1));
    };
    tm.Add(early);
    tm.Add(trigger);
    tm.Add(late);
    take();
    // All three jobs are due by now, at 1000, 2000 and 3000. The early one has fired when the
    // trigger clears, and the late one has not, so it leaves a freed line but no fire line.
    processAt(3000);
    Lines lines = take();
    // Fires come first and in due order; the frees may come in any order.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"early:fire@3000", "trigger:fire@3000"}));
    EXPECT_EQ(sorted(lines), sorted({"early:fire@3000", "trigger:fire@3000", "early:freed", "late:freed",
                                     "fresh:start@3000", "trigger:freed"}));
    EXPECT_EQ(j.live, 1);
    ASSERT_EQ(tm.GetTimeQueue()->Size(), 1u);
    // Added at 3000 with a 10 s interval, so it is due at exactly 13000.
    processAt(13000);
    EXPECT_EQ(take(), (Lines{"fresh:fire@13000"}));
}

TEST_F(Timers, RemoveIfFreesTheMatchingJobsOnlyWithoutFinishingThem) {
    tm.Add(new Probe(j, "a1", 1, -1, 1));
    tm.Add(new Probe(j, "b", 2, 3, 2));
    tm.Add(new Probe(j, "a2", 3, 2, 1));
    take();
    tm.RemoveIf([](const TimerEvent& e) { return e.GetId() == 1; });
    EXPECT_EQ(sorted(take()), (Lines{"a1:freed", "a2:freed"}));
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 1u);
    processAt(2000);
    // The job that did not match keeps its due time of 2000 and its place in the queue.
    EXPECT_EQ(take(), (Lines{"b:fire@2000"}));
    tm.RemoveIf([](const TimerEvent&) { return false; });
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 1u);
}

TEST_F(Timers, RemoveIfFromInsideAFiringTakesTheFiredTheFiringAndTheDue) {
    // A hook that ends its own kind: the job fired before it in this call,
    // the firing one and one still due go; another kind still fires.
    auto* early = new Probe(j, "early", 1, -1, 1);
    auto* trigger = new Probe(j, "trigger", 2, -1, 1);
    auto* late = new Probe(j, "late", 2.5f, -1, 1);
    auto* other = new Probe(j, "other", 2.8f, -1, 2);
    trigger->onFire = [&] { tm.RemoveIf([](const TimerEvent& e) { return e.GetId() == 1; }); };
    for (Probe* p : {early, trigger, late, other}) tm.Add(p);
    take();
    // Due order is 1000, 2000, 2500, 2800. The trigger at 2000 removes every job with id 1, so the
    // late one goes unfired, while the one with id 2 still fires and is queued again.
    processAt(3000);
    EXPECT_EQ(sorted(take()), sorted({"early:fire@3000", "trigger:fire@3000", "early:freed", "late:freed",
                                      "trigger:freed", "other:fire@3000"}));
    EXPECT_EQ(j.live, 1);
    EXPECT_EQ(tm.GetTimeQueue()->Size(), 1u);
}

TEST_F(Timers, ShortIntervalsFireOncePerProcess) {
    // Re-armed at "now + 0 ms": the call must still end.
    tm.Add(new Probe(j, "zero", 0.0f, -1));
    // 0.4 ms is cut to 0, so this job behaves like the one above. Both are due again as soon as
    // they have fired, and firing re-armed jobs within the same call would go on without end.
    tm.Add(new Probe(j, "tiny", 0.0004f, -1));
    take();
    processAt(0);
    // One fire line from each job, none of them twice.
    EXPECT_EQ(take().size(), 2u);
    processAt(1);
    EXPECT_EQ(take().size(), 2u);
}

}  // namespace
