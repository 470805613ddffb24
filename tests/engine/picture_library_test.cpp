// The picture registry: a picture is made once, whether a frame asks first or a warm-up thread gets to it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/picture.h"

namespace {

TEST(PictureLibrary, EveryPictureIsMadeOnceWhoeverAsksFirst) {
    engine::PictureLibrary library;
    std::atomic<int> makes{0};
    constexpr int kPictures = 200;
    for (int i = 0; i < kPictures; ++i)
        library.Register("p" + std::to_string(i), [&makes, i] {
            ++makes;
            engine::Picture p(8 + i % 5, 4);
            p.At(0, 0)[0] = static_cast<uint8_t>(i);
            return p;
        });
    library.WarmUp(4);
    // The main thread asks for pictures while the warm-up runs, from the far end first.
    for (int i = kPictures - 1; i >= 0; --i) {
        const engine::Picture* p = library.Get(library.Find("p" + std::to_string(i)));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, 8 + i % 5);
        EXPECT_EQ(p->At(0, 0)[0], static_cast<uint8_t>(i));
    }
    library.FinishWarmUp();
    EXPECT_EQ(makes.load(), kPictures);
    EXPECT_EQ(library.MadeCount(), static_cast<size_t>(kPictures));
    EXPECT_EQ(library.Get(engine::kNoPicture), nullptr);
    EXPECT_EQ(library.Get(kPictures + 5), nullptr);
}

TEST(PictureLibrary, ARegistrationDuringAWarmUpStopsItAndReplacesThePicture) {
    engine::PictureLibrary library;
    for (int i = 0; i < 100; ++i) library.Register("p" + std::to_string(i), [] { return engine::Picture(64, 64); });
    library.WarmUp(3);
    const engine::PictureId id = library.Register("p7", [] { return engine::Picture(2, 3); });
    EXPECT_EQ(library.Get(id)->width, 2) << "the new maker's picture";
    library.WarmUp(2);
    // A new name while it runs leaves it running; the new picture is made when asked for.
    const engine::PictureId added = library.Register("new", [] { return engine::Picture(5, 5); });
    library.FinishWarmUp();
    EXPECT_EQ(library.MadeCount(), 100u);
    EXPECT_EQ(library.Get(added)->width, 5);
    EXPECT_EQ(library.MadeCount(), 101u);
}

// A forgotten picture gives its pixels back and is made again, the same, when next asked for.
TEST(PictureLibrary, AForgottenPictureIsMadeAgainWhenNextAskedFor) {
    engine::PictureLibrary library;
    int makes = 0;
    const engine::PictureId id = library.Register("grooves", [&makes] {
        ++makes;
        engine::Picture p(720, 1280);
        p.At(3, 4)[0] = 9;
        return p;
    });
    library.Register("kept", [] { return engine::Picture(4, 4); });
    library.Get(id);
    library.Get(library.Find("kept"));
    library.Forget(id);
    EXPECT_EQ(library.MadeCount(), 1u) << "only the other picture stays made";
    const engine::Picture* again = library.Get(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(makes, 2);
    EXPECT_EQ(again->width, 720);
    EXPECT_EQ(again->At(3, 4)[0], 9);
    library.Forget(engine::kNoPicture);  // nothing to forget
    library.Forget(99);
    EXPECT_EQ(library.MadeCount(), 2u);
}

// A renderer that keeps its own copy releases the library's: the pixels go, a later Get makes them again,
// and a warm-up does not; the version changes only when the maker is replaced.
TEST(PictureLibrary, AReleasedPictureIsMadeAgainOnlyWhenAskedForAndAReplacedOneChangesVersion) {
    engine::PictureLibrary library;
    std::atomic<int> makes{0};
    const engine::PictureId id = library.Register("backdrop", [&makes] {
        ++makes;
        engine::Picture p(16, 16);
        p.At(1, 2)[1] = 7;
        return p;
    });
    const uint32_t version = library.Version(id);
    EXPECT_NE(version, 0u);
    library.Get(id);
    library.Release(id);
    EXPECT_EQ(library.MadeCount(), 0u);
    EXPECT_EQ(library.Version(id), version) << "the same picture, only not kept";
    library.WarmUp(2);
    library.FinishWarmUp();
    EXPECT_EQ(makes.load(), 1) << "a warm-up leaves a released picture alone";
    EXPECT_EQ(library.Get(id)->At(1, 2)[1], 7);
    EXPECT_EQ(makes.load(), 2);

    library.Register("backdrop", [] { return engine::Picture(2, 2); });
    EXPECT_NE(library.Version(id), version);
    library.WarmUp(1);
    library.FinishWarmUp();
    EXPECT_EQ(library.Get(id)->width, 2) << "a new maker is warmed up again";
    EXPECT_EQ(library.Version(engine::kNoPicture), 0u);
    EXPECT_EQ(library.Version(99), 0u);
    library.Release(99);  // nothing to release
}

// Pictures released as soon as they are made while warm-up threads wait for the same ones: every waiter
// comes back (none sleeps on a picture that went back to "not made") and none makes a released one again.
TEST(PictureLibrary, ReleasingWhatAWarmUpWaitsForLeavesNoThreadWaiting) {
    engine::PictureLibrary library;
    std::atomic<int> makes{0};
    constexpr int kPictures = 300;
    for (int i = 0; i < kPictures; ++i)
        library.Register("p" + std::to_string(i), [&makes] {
            ++makes;
            return engine::Picture(32, 32);
        });
    library.WarmUp(4);
    for (engine::PictureId id = 1; id <= kPictures; ++id) {
        library.Get(id);
        library.Release(id);
    }
    library.FinishWarmUp();
    EXPECT_EQ(makes.load(), kPictures);
    EXPECT_EQ(library.MadeCount(), 0u);
}

// Asked for soon, a picture is made on a thread of its own, once, and a Get meanwhile gets it whole.
TEST(PictureLibrary, APictureAskedForSoonIsMadeOnceInTheBackground) {
    engine::PictureLibrary library;
    std::atomic<int> makes{0};
    const engine::PictureId id = library.Register("grooves", [&makes] {
        ++makes;
        return engine::Picture(64, 64);
    });
    library.Register("other", [] { return engine::Picture(2, 2); });  // a registration stopped what ran; asking starts again
    for (int i = 0; i < 5; ++i) library.MakeSoon(id);
    EXPECT_EQ(library.Get(id)->width, 64);
    library.FinishWarmUp();
    EXPECT_EQ(makes.load(), 1);
    EXPECT_TRUE(library.Made(id));
    library.MakeSoon(id);  // made already: nothing to do
    library.MakeSoon(engine::kNoPicture);
    library.FinishWarmUp();
    EXPECT_EQ(makes.load(), 1);
}

}  // namespace
