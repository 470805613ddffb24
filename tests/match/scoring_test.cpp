// Points and stars: the run formula, the score label, and the star marks of the score bar.
#include "match_scene.h"

TEST_F(MatchScene, RunsScoreTheirFormulaAndTheLabelShowsTheSum) {
    Build(1);
    EXPECT_EQ(ScoreNumber::RunScore(3), 156);
    EXPECT_EQ(ScoreNumber::RunScore(4), 260);
    EXPECT_EQ(ScoreNumber::RunScore(5), 390);
    ASSERT_EQ(Board::Of(e).Find<ScoreNumber>(), score);
    EXPECT_EQ(Label(), "0");
    score->AddRunScore(3);
    EXPECT_EQ(score->Number(), 156);
    score->AddRunScore(4);
    EXPECT_EQ(score->Number(), 416);
    EXPECT_EQ(Label(), "416");
    EXPECT_FLOAT_EQ(progress->Current(), 416.0f);
}

// The fixture's level asks for 2000 points; the stars light at 0.3, 0.6 and 0.9 of it, and the full bar is the
// third star's 1800, so the fill reaches each mark as its star lights.
TEST_F(MatchScene, StarMarksLightAsTheScoreReachesThemAndStayLit) {
    Build(1);
    ASSERT_FLOAT_EQ(progress->maxProgress, 2000.0f);
    const float fullWidth = progress->maxWidth;
    ASSERT_GT(fullWidth, 0.0f);
    struct Case {
        int add;
        int stars;
        float width;  // share of the full bar
    };
    const Case cases[] = {
        {599, 0, 599.0f / 1800}, {1, 1, 1.0f / 3}, {1199, 2, 1799.0f / 1800}, {1, 3, 1.0f},
        {5000, 3, 1.0f},   // past the target: the label keeps counting, the bar stays full
        {-6500, 3, 300.0f / 1800},  // a lower score never takes a star back
    };
    int total = 0;
    for (const Case& c : cases) {
        score->AddScore(c.add);
        total += c.add;
        SCOPED_TRACE("score " + std::to_string(total));
        EXPECT_EQ(progress->GetReachedTarget(), c.stars);
        EXPECT_NEAR(progress->rectransform->size.x, c.width * fullWidth, 1e-4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(progress->stars[static_cast<size_t>(i)]->activeSelf(), i < c.stars) << "star " << i;
    }
    EXPECT_EQ(Label(), std::to_string(total));
}

TEST_F(MatchScene, TheBarFillGrowsFromItsLeftEnd) {
    Build(1);
    engine::GameObject& fill = progress->rectransform->gameObject();
    auto leftEnd = [&] { return fill.localPosition.x - progress->rectransform->size.x / 2; };
    const float left = leftEnd();
    for (int points : {500, 700, 5000}) {
        score->AddScore(points);
        EXPECT_NEAR(leftEnd(), left, 1e-5);
    }
    EXPECT_FLOAT_EQ(progress->rectransform->size.x, progress->maxWidth);
}
