// The six boss managers and the finish they share.
#include "hazards/boss_manager.h"

#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "match/score_number.h"
#include "shell/timer.h"

glm::vec3 BossManagerCore::BossPosition() const {
    return skeletonAnimation ? skeletonAnimation->gameObject().Position() : gameObject().Position();
}

void BossManagerCore::Play(Sound::Others effect) const {
    if (Sound::instance) Sound::instance->Play(effect, SOUND_VOLUME);
}

// An empty std::function throws when it is called, so a boss without an effect returns first. The
// offset is added along the world's axes, so a turned boss does not turn it.
void BossManagerCore::ShowHitEffect(const glm::vec3& offset, float seconds) {
    if (!explosion) return;
    engine::GameObject& made = explosion(engine());
    made.SetPosition(BossPosition() + offset);
    made.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine().Destroy(made, seconds);
}

// SetAnimation replaces what the track plays, and the queued "idle" takes over when the single
// "trungdan" ends. Swapping the two calls would cut "idle" off.
void BossManagerCore::React(int track) {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(track, "trungdan", false);
    skeletonAnimation->AddAnimation(track, "idle", true);
}

void BossManagerCore::FinishLevel() {
    if (finished_) return;
    finished_ = true;
    const glm::vec3 at = BossPosition();
    engine().Destroy(skeletonAnimation ? skeletonAnimation->gameObject() : gameObject());
    Board& board = Board::Of(*this);
    // A level that has already ended (lost to the hole) stays as it ended.
    if (!board.playing) return;
    board.events.Raise(CompletionBonusPaid{at, FINISH_BONUS});
    // The bonus is paid at once, so the stars and the level-complete dialog count it. It stays on the label
    // too: the flying bonus that would pay it there lands after the level's score is final, and the label
    // shows what the dialog and the summary show.
    if (ScoreNumber* score = board.Find<ScoreNumber>()) score->AddScore(FINISH_BONUS);
    board.events.Raise(LevelEnded{true});
}

// ---------------------------------------------------------------- hurt by shots

void BossContactManager::Start() {
    // Keeps the full count before any hit lowers `lives`.
    maxlife = lives;
    if (skeletonAnimation) skeletonAnimation->AddAnimation(TRACK, "idle", true);
}

bool BossContactManager::Hurts(engine::Collider& other) const { return other.gameObject().tag == "Sphere"; }

// Only counts the hit; Update decides on death. Two contacts in one frame can take `lives` from 1
// to -1 and still lead to a single death.
void BossContactManager::OnTriggerEnter(engine::Collider& other) {
    if (!Hurts(other)) return;
    OnHit();
    ShowHitEffect(HIT_EFFECT_OFFSET, HIT_EFFECT_TIME);
    --lives;
}

void BossContactManager::OnHit() {
    Play(Sound::Others::Trungboss);
    React(TRACK);
    Play(Sound::Others::trungboss2);
}

void BossContactManager::OnDeath() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(TRACK, "die", true);
    Play(Sound::Others::bossdie);
}

// `lives` stays at 0 or below in the frames that follow, so dying_ is what keeps the death and its
// timer from starting again.
void BossContactManager::Update() {
    if (dying_ || lives > 0) return;
    dying_ = true;
    OnDeath();
    Timer::Schedule(*this, DEATH_DELAY, [this] { FinishLevel(); });
}

void BossManager1::OnHit() {
    Play(Sound::Others::Trungboss1);
    React(TRACK);
    Play(Sound::Others::trungboss2);
}

// The tag alone is not enough: an object tagged "Sphere" that has no Sphere component does no harm
// here.
bool BossManagerDacBiet::Hurts(engine::Collider& other) const {
    if (other.gameObject().tag != "Sphere") return false;
    const Sphere* ball = other.GetComponent<Sphere>();
    return ball && ball->type == SphereKinds::Type::Thunder;
}

// Plays on track 0 and not on TRACK, so the state animation on track 1 is left as it is.
void BossManagerDacBiet::OnHit() {
    React(0);
    Play(Sound::Others::trungbossbienhinh);
}

void BossManagerDacBiet::OnDeath() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(TRACK, "die", false);
}

// ---------------------------------------------------------------- hurt by the chain

void BossCounterManager::Start() {
    maxlife = lives;
    Play(Sound::Others::boss2xuathien);
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(TRACK, "hello", false);
    skeletonAnimation->AddAnimation(TRACK, "idle", true);
}

void BossCounterManager::Update() {
    if (Finished()) return;
    if (counter_ < lives) {
        lives = counter_;
        Play(Sound::Others::trungbossbienhinh);
        React(TRACK);
        ShowHitEffect(HIT_EFFECT_OFFSET, HIT_EFFECT_TIME);
    }
    if (lives <= 0) FinishLevel();
}
