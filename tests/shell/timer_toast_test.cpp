// Delayed tasks and the toast queue.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "shell/timer.h"
#include "shell/toast.h"

using engine::Engine;

namespace {
// An empty component that gives delayed tasks an owner. The timer tests count engine frames to
// find when a task runs, and destroy a host to see its task dropped. The toast tests queue
// messages and read the shown text, the flag and the strip's size from the toast's own objects.
struct Host : engine::Component {};
}  // namespace

TEST(Timer, ZeroDelayRunsInTheNextFrameNeverInsideTheCall) {
    Engine e;
    auto& host = e.CreateObject("host").AddComponent<Host>();
    // One step brings the frame count to 1, so a task that runs in the following step records 2.
    e.Step();
    int64_t ranIn = -1;
    Timer::Schedule(host, 0, [&] { ranIn = e.Clock().frameCount; });
    EXPECT_EQ(ranIn, -1);
    // Schedule also remembers the host it was last given.
    EXPECT_EQ(Timer::behaviour->get(), &host);
    e.Step();
    EXPECT_EQ(ranIn, 2);
}

TEST(Timer, RunsAfterItsDelayInGameTimeAndNotWhenTheHostIsGone) {
    Engine e;
    auto& host = e.CreateObject("host").AddComponent<Host>();
    auto& doomed = e.CreateObject("doomed").AddComponent<Host>();
    int ran = 0, dropped = 0;
    Timer::Schedule(host, 0.5f, [&] { ++ran; });
    // Scheduled last on purpose: the remembered host is then the doomed one, and the final check
    // can see that handle empty.
    Timer::Schedule(doomed, 0.5f, [&] { ++dropped; });
    for (int i = 0; i < 10; ++i) e.Step();
    e.Destroy(doomed.gameObject());
    // Together with the ten steps before, this makes 29 frames or about 0.483 s, one frame short
    // of the delay.
    for (int i = 0; i < 19; ++i) e.Step();
    EXPECT_EQ(ran, 0);
    e.Step();  // t = 0.5
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(Timer::behaviour.get());  // the last host went away
}

TEST(Toast, QueuedMessagesShowOneAfterTheOtherEachForItsTimePlusASecond) {
    Engine e;
    Toast& toast = Toast::Create(e);
    EXPECT_EQ(Toast::instance, &toast);
    toast.ShowMessage("one", 1.0f);
    toast.ShowMessage("two", 0.5f);
    toast.ShowMessage("three", 2.0f);
    auto* text = toast.messageTransform->GetComponent<engine::TextRenderer>();
    // The first message is on the strip before any step, so its start is entered by hand at time
    // 0.
    std::vector<std::pair<std::string, double>> starts{{text->text, 0.0}};
    // Eight seconds outlast the whole queue, which takes 2 + 1.5 + 3 = 6.5 s.
    for (int i = 0; i < 60 * 8; ++i) {
        e.Step();
        // A start is recorded only when the text differs from the last one, so the three messages
        // need different texts.
        if (toast.isShowing && text->text != starts.back().first) starts.emplace_back(text->text, e.Clock().time);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1].first, "two");
    EXPECT_NEAR(starts[1].second, 1.0 + 1.0, 0.02);        // "one" for 1 s, hidden in 1 s
    EXPECT_NEAR(starts[2].second, 2.0 + 0.5 + 1.0, 0.02);  // then "two" for 0.5 s + 1 s
    EXPECT_FALSE(toast.isShowing);                         // "three" ended at 6.5 s
    EXPECT_FALSE(toast.backgroundTransform->activeSelf());
}

TEST(Toast, StripIsAsWideAsTheTextPlusMargin) {
    Engine e;
    Toast& toast = Toast::Create(e);
    toast.ShowMessage("Coming soon", 1.0f);
    auto* panel = toast.backgroundTransform->GetComponent<engine::PanelRenderer>();
    auto* text = toast.messageTransform->GetComponent<engine::TextRenderer>();
    // Read without a step, so ShowMessage itself has to size the strip.
    EXPECT_NEAR(panel->size.x, text->PreferredWidth() + 0.30f, 1e-5);
    EXPECT_TRUE(toast.messageTransform->activeSelf());
}
