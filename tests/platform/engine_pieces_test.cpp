// The small engine registries the backends draw and play from, and the silent device headless runs use.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/picture.h"

namespace engine {
namespace {

// Pins down what callers of the registries rely on: a name keeps its id when its content is
// replaced, and an unknown id or name gives an empty answer instead of a failure. The silent
// device and the text estimate work by plain arithmetic on the values passed in, so their tests
// step time by hand and never wait.
TEST(PictureLibrary, MakesLazilyOnceAndKeepsIdsWhenReplaced) {
    PictureLibrary pictures;
    int made = 0;
    const PictureId a = pictures.Register("a", [&] { ++made; return Picture(2, 3); });
    const PictureId b = pictures.Register("b", [] { return Picture(1, 1); });
    EXPECT_NE(a, kNoPicture);
    EXPECT_NE(a, b);
    EXPECT_EQ(pictures.Count(), 2u);
    EXPECT_EQ(made, 0);
    ASSERT_NE(pictures.Get(a), nullptr);
    EXPECT_EQ(pictures.Get(a)->height, 3);
    // Two Get calls have run by now, but the maker only once: the first made the picture and the
    // second reused it.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pictures.Register("a", [] { return Picture(5, 5); }), a);
    // Replacing also discards the picture already made, so this Get runs the new maker.
    EXPECT_EQ(pictures.Get(a)->width, 5);
    EXPECT_EQ(pictures.Count(), 2u);
    EXPECT_EQ(pictures.Find("b"), b);
    EXPECT_EQ(pictures.Find("missing"), kNoPicture);
    EXPECT_EQ(pictures.Get(kNoPicture), nullptr);
    EXPECT_EQ(pictures.Get(99), nullptr);
    EXPECT_EQ(pictures.Name(a), "a");
    EXPECT_EQ(pictures.Name(99), "");
}

TEST(ClipLibrary, RegistersFindsAndReplaces) {
    ClipLibrary clips;
    AudioClip clip;
    clip.samples = {1, 2, 3};
    const ClipId pop = clips.Register("pop", clip);
    EXPECT_EQ(clips.Find("pop"), pop);
    EXPECT_EQ(clips.Get(pop)->samples.size(), 3u);
    clip.samples = {4};
    EXPECT_EQ(clips.Register("pop", clip), pop);
    EXPECT_EQ(clips.Get(pop)->samples.size(), 1u);
    EXPECT_EQ(clips.Count(), 1u);
    EXPECT_EQ(clips.Get(kNoClip), nullptr);
    EXPECT_EQ(clips.Get(42), nullptr);
    EXPECT_EQ(clips.Name(pop), "pop");
}

// Engines of one process can hold the same finished samples instead of a copy each.
TEST(ClipLibrary, SharesAFinishedClipWithAnotherLibrary) {
    ClipLibrary made;
    AudioClip clip;
    clip.samples = {1, 2, 3};
    const ClipId pop = made.Register("pop", clip);
    ClipLibrary other;
    EXPECT_EQ(other.Register("pop", made.Share(pop)), 1u);
    // Equal pointers show that both libraries hold one clip and no samples were copied.
    EXPECT_EQ(other.Get(1), made.Get(pop));
    EXPECT_EQ(made.Share(kNoClip), nullptr);
    EXPECT_EQ(made.Share(42), nullptr);
}

TEST(SilentAudioDevice, VoicesLastTheirClipsLengthInGameTime) {
    SilentAudioDevice device;
    AudioClip half;
    half.sampleRate = 1000;
    half.channels = 2;
    half.samples.resize(1000);  // 0.5 s of stereo
    const VoiceId once = device.Play(half, 3, 0.5f, false);
    const VoiceId loop = device.Play(half, 3, 1, true);
    EXPECT_NE(once, loop);
    EXPECT_EQ(device.PlayCount(), 2);
    device.Advance(0.3);
    EXPECT_TRUE(device.IsPlaying(once));
    device.SetVolume(once, 0.1f);
    EXPECT_FLOAT_EQ(device.Voices().at(once).volume, 0.1f);
    // 0.3 + 0.25 = 0.55 s passes the clip's 0.5 s, which ends the single voice but not the loop.
    device.Advance(0.25);
    EXPECT_FALSE(device.IsPlaying(once));
    EXPECT_TRUE(device.IsPlaying(loop));
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
    // Ended and stopped voices are removed, not just marked, so the map does not grow.
    EXPECT_TRUE(device.Voices().empty());
    EXPECT_FALSE(device.IsPlaying(device.Play(AudioClip{}, 1, 1, true)));  // nothing to play
}

TEST(TextMeasurer, EstimateCountsCodePoints) {
    const TextMeasurer estimate;
    EXPECT_FLOAT_EQ(estimate.Width("abcd", 1, false), 4 * 0.55f);
    // Each umlaut takes two bytes in UTF-8, so counting bytes would give twice this width. Bold
    // does not change the estimate.
    EXPECT_FLOAT_EQ(estimate.Width("äöü", 2, true), 3 * 0.55f * 2);
    EXPECT_FLOAT_EQ(estimate.Width("", 1, false), 0);
}

}  // namespace
}  // namespace engine
