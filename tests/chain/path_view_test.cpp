// The view of a level's paths: its grooves picture is the level's own, so its pixels go with the level.
#include "chain/path_view.h"

#include <gtest/gtest.h>

#include "chain/paths.h"
#include "engine/engine.h"

namespace {

TEST(PathView, TheGroovesPixelsGoWithTheLevelsPaths) {
    engine::Engine engine;
    auto& object = engine.CreateObject("Paths");
    Paths::AddTo(object, {{{-2, 4, 0}, {2, 4, 0}, {2, 1, 0}}});
    object.AddComponent<PathView>();
    engine::PictureLibrary& pictures = engine.Pictures();
    engine::PictureId grooves = engine::kNoPicture;
    for (engine::PictureId id = 1; id <= pictures.Count(); ++id)
        if (pictures.Name(id).starts_with("path/grooves/")) grooves = id;
    ASSERT_NE(grooves, engine::kNoPicture);
    ASSERT_NE(pictures.Get(grooves), nullptr);  // drawn once
    const size_t made = pictures.MadeCount();

    engine.Destroy(object);
    engine.Step();
    EXPECT_EQ(pictures.MadeCount(), made - 1);
    EXPECT_EQ(pictures.Get(grooves)->width, 720) << "made again when asked for";
}

}  // namespace
