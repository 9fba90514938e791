/*
 * Drives the engine's Scheduler by hand, one update call per simulated frame, and checks which
 * targets ran, in what order and with what times. Each update first runs functions handed over
 * from other threads, then the per-frame updates by ascending priority, then the timed callbacks.
 * Most tests note runs in a shared journal or a local list and compare the whole sequence. Much of
 * the suite concerns changes made while an update is under way: removing, adding, replacing or
 * destroying entries. The scheduler belongs to the Director, which is reset around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;

namespace {

// Timers are checked in whole frames, so a delay in seconds times 60 gives the frame in which it
// should end.
constexpr float FRAME = 1.f / 60.f;

// A node whose update appends its name to a shared journal.
class JournalNode : public Node {
public:
    // The journal is kept by reference, so it must outlive the node; in these tests it is a member
    // of the fixture.
    JournalNode(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void update(float dt) override {
        journal_.push_back(name_);
        lastDt = dt;
        // The hook comes last, after the name and time are stored, so a test can unschedule or
        // destroy things here and still see that this update took place.
        if (onUpdate) onUpdate();
    }
    float lastDt = 0.f;
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class SchedulerTest : public ::testing::Test {
protected:
    // The reset drops the scheduler with its entries, time scale and paused targets, so nothing
    // carries over from an earlier test. Log echo is turned off because some calls here are meant
    // to be refused.
    void SetUp() override {
        Director::reset();
        Log::setEcho(false);
        Log::clearRecent();
    }
    void TearDown() override { Director::reset(); }

    // Looked up on each call instead of being stored, as Director::reset replaces the instance
    // behind it.
    Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
    RefPtr<JournalNode> node(const std::string& name) { return makeRef<JournalNode>(name, journal); }
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) scheduler().update(FRAME);
    }

    std::vector<std::string> journal;
};

TEST_F(SchedulerTest, TimeScaleMultipliesTheFrameTimeOfUpdatesAndCallbacks) {
    auto a = node("a");
    float elapsed = 0.f;
    scheduler().scheduleUpdate(a, 0, false);
    // An interval of 0 means a run in each frame. The callback gets scaled time as well: 0.1 * 2.5
    // = 0.25.
    scheduler().schedule([&](float e) { elapsed = e; }, a.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "tick");
    scheduler().setTimeScale(2.5f);
    scheduler().update(0.1f);
    EXPECT_FLOAT_EQ(a->lastDt, 0.25f);
    EXPECT_FLOAT_EQ(elapsed, 0.25f);

    scheduler().setTimeScale(-1.f);  // refused
    EXPECT_FLOAT_EQ(scheduler().getTimeScale(), 2.5f);
}

// The repeat field counts the runs after the first, so 2 means three runs in all and 0 means one.
// The runFrames list holds the expected frames, counted from 1.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> runFrames;
};

class SchedulerTimerTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimerTest, RunsInTheFramesWhereItsTimeIsReached) {
    const TimerCase& c = GetParam();
    auto target = node("t");
    // Declared outside the loop because the callback captures it by reference and records its
    // current value.
    int frame = 0;
    std::vector<int> ran;
    std::vector<float> elapsed;
    scheduler().schedule(
        [&](float e) {
            ran.push_back(frame);
            elapsed.push_back(e);
        },
        target.get(), c.interval, c.repeat, c.delay, false, "timer");
    // Runs the loop on the shared counter, so that the number seen inside the callback is that of
    // the update in progress.
    for (frame = 1; frame <= c.frames; ++frame) scheduler().update(FRAME);

    EXPECT_EQ(ran, c.runFrames);
    // Elapsed is the time since scheduling, then since the previous run.
    for (size_t i = 0; i < ran.size(); ++i) {
        // For runs in frames 60 and 66 the callback should be told 60 frames, or one second, and
        // then 6 frames, a tenth of a second.
        int since = ran[i] - (i == 0 ? 0 : ran[i - 1]);
        EXPECT_NEAR(elapsed[i], since * FRAME, 1e-5f) << "run " << i;
    }
    bool finite = c.repeat != Scheduler::REPEAT_FOREVER;
    // A finite timer disappears once it has made its repeat + 1 runs, while an endless one stays
    // scheduled.
    EXPECT_EQ(scheduler().isScheduled("timer", target.get()), !finite || ran.size() < c.repeat + 1u);
}

// A delay of 1.5 seconds ends in frame 90. Without a delay the first run comes in frame 1, and
// half a second then adds 30 frames: 1, 31, 61. A delay of 1 second and an interval of 0.1 give 60
// and 66. The lambda at the end turns the name field into the test's suffix, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Timing, SchedulerTimerTest,
    ::testing::Values(TimerCase{"EveryFrame", 0.f, Scheduler::REPEAT_FOREVER, 0.f, 4, {1, 2, 3, 4}},
                      TimerCase{"OnceAfterOneAndAHalfSeconds", 0.f, 0, 1.5f, 120, {90}},
                      TimerCase{"HalfSecondThreeTimes", 0.5f, 2, 0.f, 100, {1, 31, 61}},
                      TimerCase{"DelayThenInterval", 0.1f, 1, 1.f, 100, {60, 66}},
                      TimerCase{"DelayThenEveryFrame", 0.f, 3, 0.05f, 10, {3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, UpdatesRunByPriorityStableThenCallbacksInSchedulingOrder) {
    auto late = node("late"), first = node("first"), second = node("second"), early = node("early");
    // Scheduled before any update and on the target with the latest priority, yet it must run
    // after all the updates and before callback2. Callbacks follow the order of scheduling, not
    // their target's priority.
    scheduler().schedule([&](float) { journal.push_back("callback1"); }, late.get(), 0.f, Scheduler::REPEAT_FOREVER,
                         0.f, false, "k");
    scheduler().scheduleUpdate(late, 5, false);
    scheduler().scheduleUpdate(first, 0, false);
    scheduler().scheduleUpdate(second, 0, false);
    scheduler().scheduleUpdate(early, -3, false);
    scheduler().schedule([&](float) { journal.push_back("callback2"); }, early.get(), 0.f, Scheduler::REPEAT_FOREVER,
                         0.f, false, "k");
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "first", "second", "late", "callback1", "callback2"}));

    // A new priority moves the target.
    journal.clear();
    // Scheduling the update again for the same target changes its place in the order and needs no
    // unschedule call first.
    scheduler().scheduleUpdate(late, -10, false);
    runFrames(1);
    EXPECT_EQ(journal.front(), "late");
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyReplacesCallbackAndTiming) {
    auto target = node("t");
    std::vector<std::string> ran;
    scheduler().schedule([&](float) { ran.push_back("old"); }, target.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f,
                         false, "key");
    // The replacement is a single run after two frames. If the old endless timing survived, the
    // callback would run more than once in three frames and the key would still be scheduled.
    scheduler().schedule([&](float) { ran.push_back("new"); }, target.get(), 0.f, 0, 2 * FRAME, false, "key");
    runFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"new"}));
    EXPECT_FALSE(scheduler().isScheduled("key", target.get()));
}

TEST_F(SchedulerTest, PauseByPriorityReturnsExactlyThePausedTargetsAndResumesThem) {
    // Five targets cover the distinct cases: two priorities below zero, the default, one paused
    // beforehand, and one that has only a timed callback.
    auto system = node("system"), negative = node("negative"), normal = node("normal"), alreadyPaused = node("paused");
    auto callbacksOnly = node("callbacks");
    scheduler().scheduleUpdate(system, Scheduler::PRIORITY_SYSTEM, false);
    scheduler().scheduleUpdate(negative, -5, false);
    scheduler().scheduleUpdate(normal, 0, false);
    scheduler().scheduleUpdate(alreadyPaused, 0, true);
    scheduler().schedule([&](float) { journal.push_back("callbacks"); }, callbacksOnly.get(), 0.f,
                         Scheduler::REPEAT_FOREVER, 0.f, false, "k");

    // Timed callbacks count as priority 0: a minimum of 1 leaves them running.
    EXPECT_TRUE(scheduler().pauseAllTargetsWithMinPriority(1).empty());

    // A minimum of -1 catches the targets at 0 and leaves -5 and the system priority running. The
    // target paused beforehand is left out of the result, so that resuming the set cannot wake it.
    std::set<void*> paused = scheduler().pauseAllTargetsWithMinPriority(-1);
    EXPECT_EQ(paused, (std::set<void*>{normal.get(), callbacksOnly.get()}));
    // The lower minimum also covers the targets paused by the previous call, but only the newly
    // paused one is returned.
    std::set<void*> pausedToo = scheduler().pauseAllTargetsWithMinPriority(Scheduler::PRIORITY_NON_SYSTEM_MIN);
    EXPECT_EQ(pausedToo, (std::set<void*>{negative.get()}));
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"system"}));

    journal.clear();
    // Resuming both sets restores the earlier state and order, while the target that was paused by
    // hand stays paused.
    scheduler().resumeTargets(paused);
    scheduler().resumeTargets(pausedToo);
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"system", "negative", "normal", "callbacks"}));
    EXPECT_TRUE(scheduler().isTargetPaused(alreadyPaused.get()));
}

TEST_F(SchedulerTest, ATargetsPausedStateOutlivesNewSchedulesUntilResumed) {
    auto target = node("t");
    scheduler().scheduleUpdate(target, 0, false);
    scheduler().pauseTarget(target.get());
    int runs = 0;
    // The pause belongs to the target and not to the entry: although false is passed for paused
    // here, the callback must wait for resumeTarget.
    scheduler().schedule([&](float) { ++runs; }, target.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "k");
    runFrames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(journal.empty());
    scheduler().resumeTarget(target.get());
    runFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesOthersAndEverything) {
    auto a = node("a"), b = node("b");
    int selfRuns = 0, laterRuns = 0;
    scheduler().schedule(
        [&](float) {
            // The callback removes its own entry while it is running, and then one that is still
            // due in the same update. The second must not run even once, hence laterRuns stays at
            // 0.
            ++selfRuns;
            scheduler().unschedule("self", a.get());
            scheduler().unschedule("later", b.get());
        },
        a.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "self");
    scheduler().schedule([&](float) { ++laterRuns; }, b.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f, false, "later");
    runFrames(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(laterRuns, 0);

    scheduler().scheduleUpdate(a, 0, false);
    scheduler().scheduleUpdate(b, 1, false);
    // Node a has the lower priority and runs first. Clearing everything from inside its update
    // must stop b in the same frame and leave nothing for the second one.
    a->onUpdate = [&] { scheduler().unscheduleAll(); };
    runFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulerTest, EntriesScheduledDuringAnUpdateStartWithTheNextUpdate) {
    auto a = node("a"), b = node("b");
    int frame = 0;
    std::vector<int> addedRuns;
    scheduler().schedule(
        [&](float) {
            // The adder runs once, in frame 1, and its new entries wait until frame 2. The
            // priority of -100 would put b ahead of the others, but its update does not start in
            // frame 1 either, so the journal holds it twice after three frames.
            scheduler().schedule([&](float) { addedRuns.push_back(frame); }, b.get(), 0.f, Scheduler::REPEAT_FOREVER,
                                 0.f, false, "added");
            scheduler().scheduleUpdate(b, -100, false);
        },
        a.get(), 0.f, 0, 0.f, false, "adder");
    for (frame = 1; frame <= 3; ++frame) scheduler().update(FRAME);
    EXPECT_EQ(addedRuns, (std::vector<int>{2, 3}));
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "b"}));
}

TEST_F(SchedulerTest, AOneShotCallbackMayScheduleItsOwnKeyAgain) {
    auto target = node("t");
    int runs = 0;
    // A named std::function lets the callback refer to itself. It is captured by reference, so it
    // must live as long as any entry that may still call it.
    std::function<void(float)> again = [&](float) {
        // The key is scheduled again while its one-shot entry is finishing. Removing the finished
        // entry must not take the new one with it, or the chain would stop after one run. It ends
        // by itself at the third.
        if (++runs < 3) scheduler().schedule(again, target.get(), 0.f, 0, 0.f, false, "again");
    };
    scheduler().schedule(again, target.get(), 0.f, 0, 0.f, false, "again");
    runFrames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scheduler().isScheduled("again", target.get()));
}

TEST_F(SchedulerTest, TargetsDestroyedDuringAnUpdateAreNotCalledAgain) {
    auto killer = node("killer");
    RefPtr<JournalNode> victim = node("victim");
    RefPtr<JournalNode> suicidal = node("suicidal");
    int victimCallbacks = 0;
    scheduler().scheduleUpdate(killer, 0, false);
    scheduler().scheduleUpdate(victim, 1, false);
    // Callbacks run after the updates, so by the time this one would be due in frame 1 its target
    // has already been destroyed.
    scheduler().schedule([&](float) { ++victimCallbacks; }, victim.get(), 0.f, Scheduler::REPEAT_FOREVER, 0.f, false,
                         "k");
    killer->onUpdate = [&] { victim.reset(); };  // the last reference: the node's destructor unschedules it
    // A callback holding the last reference to its own target, which it drops.
    JournalNode* suicidalTarget = suicidal.get();
    scheduler().schedule([keep = suicidal](float) mutable { keep.reset(); }, suicidalTarget, 0.f,
                         Scheduler::REPEAT_FOREVER, 0.f, false, "drop");
    // Leaves the reference captured by the callback as the test's last one, so the node is
    // destroyed from within its own callback.
    suicidal.reset();

    runFrames(2);
    // The victim's priority of 1 places it after the killer in the same frame, so it must be
    // skipped even in the update that destroys it.
    EXPECT_EQ(journal, (std::vector<std::string>{"killer", "killer"}));
    EXPECT_EQ(victimCallbacks, 0);
}

TEST_F(SchedulerTest, FunctionsFromAnotherThreadRunOnTheEngineThreadInOrder) {
    constexpr int COUNT = 500;
    std::vector<int> order;  // touched only on the engine thread
    std::vector<std::thread::id> threads;
    // Atomic because the producer thread sets it while the loop below reads it.
    std::atomic<bool> producerDone{false};
    // Looked up here: the director is created on first use, and only the engine thread may do that.
    Scheduler& engineScheduler = scheduler();
    std::thread producer([&] {
        // The counter is copied into each function, since the loop will have moved on, or ended,
        // by the time the function runs. The vectors can be captured by reference because they
        // outlive the join and the final update.
        for (int i = 0; i < COUNT; ++i)
            engineScheduler.performFunctionInEngineThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        producerDone = true;
    });
    while (!producerDone) scheduler().update(FRAME);
    // Functions may have been queued after the loop's last update had collected its batch, so one
    // more update after the join is needed to run the rest.
    producer.join();
    scheduler().update(FRAME);

    // The size is checked fatally first, because the loop below indexes up to COUNT.
    ASSERT_EQ(order.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) ASSERT_EQ(order[i], i);
    for (const auto& id : threads) ASSERT_EQ(id, std::this_thread::get_id());
}

TEST_F(SchedulerTest, HandedOverFunctionsRunBeforeUpdatesAndTheirOwnHandOversWait) {
    auto a = node("a");
    // Even an update at system priority comes after the functions handed over.
    scheduler().scheduleUpdate(a, Scheduler::PRIORITY_SYSTEM, false);
    scheduler().performFunctionInEngineThread([&] {
        journal.push_back("handed");
        // A function queued while the batch is running goes to the next frame, so one that keeps
        // queueing itself cannot hold up an update for ever.
        scheduler().performFunctionInEngineThread([&] { journal.push_back("nested"); });
    });
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"handed", "a"}));
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"handed", "a", "nested", "a"}));
}

TEST_F(SchedulerTest, NodesScheduleThroughTheDirectorAndStayPausedUntilRunning) {
    auto n = node("n");
    int runs = 0;
    n->scheduleOnce([&](float) { ++runs; }, 0.f, "once");
    n->scheduleUpdate();
    // The main loop drives the scheduler here, as it does for nodes that schedule through the
    // director.
    Director::getInstance()->mainLoop(FRAME);
    EXPECT_EQ(runs, 0);  // not in a running scene
    // Called by hand in place of a running scene. Entering resumes the node's entries, and the
    // one-shot callback that was held back is not lost but runs in the next loop.
    n->onEnter();
    Director::getInstance()->mainLoop(FRAME);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"n"}));
    n->onExit();
    n->cleanup();
    EXPECT_FALSE(n->isScheduled("once"));
}

}  // namespace
