/*
 * Runs a game world in fixed steps and turns its state into a sorted draw list. Advance converts
 * real time into whole steps, and Step takes input, contacts, scripts, scheduled work and tweens
 * through one set order on a shared clock. Destruction and scene loads asked for during a step are
 * queued until its end, so pointers and component slots hold still while the phases run. A
 * per-thread stack decides which engine is current, and class-wide values are read from that
 * engine's store.
 */
#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/finite.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "engine/web_download.h"

namespace engine {
namespace {
// The engines current on this thread, innermost last: each live engine once for being made here (or made
// current), and once more for every entry point of it that is running.
thread_local std::vector<Engine*> currentStack;
// Cached top of currentStack, written by ShowTop alone.
thread_local Engine* currentEngine = nullptr;
// Atomic because threads share this counter, while the stack above is separate for each thread.
std::atomic<size_t> nextLocalId{0};

void ShowTop() {
    // Must run after each change of the stack, so the current engine and the current store switch
    // together; an empty stack clears both.
    currentEngine = currentStack.empty() ? nullptr : currentStack.back();
    LocalStore::SetCurrent(currentEngine ? &currentEngine->Locals() : nullptr);
}

void Push(Engine* engine) {
    currentStack.push_back(engine);
    ShowTop();
}

// Removes the innermost entry of `engine` (every entry when `all`).
void Remove(Engine* engine, bool all) {
    // Scans from the top, so the innermost match goes first even when another engine sits above
    // it: [A, B, A] without `all` becomes [A, B]. Counting down also keeps the unvisited indices
    // right after an erase.
    for (size_t i = currentStack.size(); i-- > 0;)
        if (currentStack[i] == engine) {
            currentStack.erase(currentStack.begin() + static_cast<std::ptrdiff_t>(i));
            if (!all) break;
        }
    ShowTop();
}

std::string ThreadName(std::thread::id id) {
    std::ostringstream out;
    out << id;
    return out.str();
}
}  // namespace

// Ends the process instead of returning, since without a current engine there is no store to read
// from.
void LocalStore::NoEngine() {
    std::fprintf(stderr,
                 "engine: a class-wide value was read on a thread with no engine; make an engine first (a test "
                 "of pure logic may use engine::TestStandIn)\n");
    std::abort();
}
size_t LocalStore::NextId() { return nextLocalId.fetch_add(1); }

namespace {
// Gives the two generators different starting seeds from one number, so visual randomness does not
// mirror the rules' sequence.
constexpr uint64_t kVisualSeedMix = 0x5eedf00dULL;
}

Engine::Scope::Scope(const Engine& engine) : engine_(const_cast<Engine*>(&engine)) {
    engine_->CheckThread();
    // An engine that is already current is not pushed again; pushed_ tells the destructor whether
    // it has an entry to take back. The const_cast lets const entry points such as BuildDrawList
    // open a scope.
    pushed_ = currentEngine != engine_;
    if (pushed_) Push(engine_);
}

Engine::Scope::~Scope() {
    // Removes by engine rather than popping the top: an engine created inside the scope and still
    // alive lies above this entry and must stay.
    if (pushed_) Remove(engine_, false);
}

void Engine::CheckThread() const {
    if (std::this_thread::get_id() == thread_) [[likely]]
        return;
    std::fprintf(stderr,
                 "engine: used on thread %s but made on thread %s; an engine, its objects and its class-wide "
                 "values belong to the thread that made it\n",
                 ThreadName(std::this_thread::get_id()).c_str(), ThreadName(thread_).c_str());
    std::abort();
}

// The entry pushed here stays until destruction, so a new engine is current at once. The seed is
// kept because scene loads restart both generators from it.
Engine::Engine(uint64_t seed) : rules_(seed), visual_(seed ^ kVisualSeedMix), sceneSeed_(seed) { Push(this); }

void Engine::MakeCurrent() {
    CheckThread();
    // Moves an existing entry to the top instead of adding one, so the entry count still matches
    // the running scopes: [A, B] becomes [B, A] for A.
    for (size_t i = 0; i < currentStack.size(); ++i)
        if (currentStack[i] == this) {
            currentStack.erase(currentStack.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    Push(this);
}

Engine::~Engine() {
    CheckThread();
    Push(this);  // objects going away read this engine's values
    // Objects first (their components unregister from the systems), while every service still exists.
    for (size_t i = 0; i < objects_.size(); ++i) {
        // The loops use indices and reread the sizes because OnDestroy may add objects or
        // components. That can move the vectors' storage, but these references point at the
        // separately allocated objects.
        GameObject& o = *objects_[i];
        for (size_t j = 0; j < o.components_.size(); ++j) {
            Component& c = *o.components_[j];
            if (c.awoken_ && !c.destroying_) {
                // Set before the call, so a Destroy of this same component from inside OnDestroy
                // returns early.
                c.destroying_ = true;
                c.OnDestroy();
            }
        }
    }
    for (auto& o : objects_) tweens_.StopAll(*o);
    for (Component* c : components_)
        if (c) scheduler_.StopAll(*c);
    for (auto& o : objects_) {
        // Objects are deleted in list order, so a parent can go before its child; cutting the
        // links first leaves neither pointing at a deleted one.
        o->parent_ = nullptr;
        o->children_.clear();
    }
    objects_.clear();
    web_.reset();
    locals_.Clear();
    // Drops both the entry from construction and the one pushed above, so the stack keeps no
    // pointer to a dead engine.
    Remove(this, true);
}

Engine* Engine::Current() { return currentEngine; }

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    CheckThread();
    // Held by unique_ptr, so the returned reference survives growth of the list, until the object
    // is destroyed.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.SetParent(parent, false);
    return o;
}

void Engine::RegisterComponent(Component& c) {
    // slot_ is the index into both components_ and componentPasses_, which must grow and shrink
    // together. A pass value of 0 means not started yet.
    c.slot_ = components_.size();
    components_.push_back(&c);
    componentPasses_.push_back(0);
}

void Engine::CallAwake(Component& c) {
    if (c.awoken_) return;
    const Scope scope(*this);
    // Set before Awake runs, so a nested call returns at once and Awake is not run twice.
    c.awoken_ = true;
    c.Awake();
}

void Engine::MarkDestroying(GameObject& obj) {
    // Queues an object once, even when both it and its parent are destroyed in the same step.
    if (obj.destroying_) return;
    obj.destroying_ = true;
    pendingDestroy_.push_back(&obj);
    for (GameObject* child : obj.children_) MarkDestroying(*child);
}

void Engine::Destroy(GameObject& obj, double delaySeconds) {
    CheckThread();
    if (delaySeconds > 0) {
        // Due on the scaled game clock: asked at time 2.0 with a delay of 1.5, it falls due at
        // 3.5, and a timeScale of 0 holds it back. The life token lets Step notice that the object
        // has already gone.
        delayedDestroy_.push_back({clock_.time + delaySeconds, &obj, obj.LifeToken()});
        return;
    }
    MarkDestroying(obj);
    // Outside a step the object is deleted before this returns, so the caller's reference is dead;
    // inside one it lives until the final flush.
    if (!inStep_) FlushDestruction();
}

void Engine::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    pendingComponentDestroy_.push_back(&component);
    if (!inStep_) FlushDestruction();
}

void Engine::DontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent_) root = root->parent_;
    // The mark goes on the root because DoLoadScene tests only parentless objects; on a child it
    // would not be looked at.
    root->persistent_ = true;
}

// Scans in creation order, so among active objects sharing a name the oldest wins. Objects already
// marked for destruction are passed over, though they still exist.
GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroying_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && !o->destroying_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && !o->destroying_ && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int index, std::string name, SceneBuilder build) {
    scenes_[index] = {std::move(name), std::move(build)};
}

void Engine::RegisterScene(int index, std::string name, std::function<void(Engine&)> build) {
    // Wraps the builder so scenes_ stores one function type; any argument given to LoadScene is
    // ignored for such a scene.
    RegisterScene(index, std::move(name), [build = std::move(build)](Engine& e, const std::any&) { build(e); });
}

const std::string& Engine::ActiveSceneName() const {
    // Static, so the returned reference stays valid when no registered scene is active.
    static const std::string none;
    auto it = scenes_.find(sceneIndex_);
    return it == scenes_.end() ? none : it->second.name;
}

void Engine::LoadScene(int index, std::any argument) {
    CheckThread();
    // Checked before pendingArgument_ is touched, so an unknown index leaves an already queued
    // load intact.
    if (!scenes_.count(index)) return;
    pendingArgument_ = std::move(argument);
    if (inStep_) {
        // A later request in the same step replaces both index and argument, so the last one wins.
        pendingScene_ = index;
        return;
    }
    DoLoadScene(index);
}

void Engine::DoLoadScene(int index) {
    const Scope scope(*this);
    pendingScene_ = -1;
    // Moved to a local, so a LoadScene call made while building cannot change the argument this
    // builder is reading.
    const std::any argument = std::move(pendingArgument_);
    pendingArgument_.reset();
    for (auto& o : objects_)
        if (!o->parent_ && !o->persistent_) MarkDestroying(*o);
    FlushDestruction();
    // Comes after the flush, so the old objects' OnDestroy still sees the old scene's values, and
    // before the builder, which starts with fresh ones.
    locals_.ResetScene();
    if (sceneSeedSource_) sceneSeed_ = sceneSeedSource_(index);
    RestartSceneClock();
    sceneIndex_ = index;
    // Lists the survivors before the builder runs, so the new scene's own components get no
    // OnSceneLoaded. Ref is used because the builder or an earlier handler may destroy one of
    // them.
    std::vector<Ref<Component>> kept;
    for (Component* c : components_)
        if (c && !c->destroying_) kept.emplace_back(c);
    scenes_.at(index).build(*this, argument);
    for (const Ref<Component>& c : kept)
        if (c && c->IsActiveAndEnabled()) c->OnSceneLoaded();
}

void Engine::RestartSceneClock() {
    const double seconds = clock_.time;
    const int64_t frames = clock_.frameCount;
    clock_.time = 0;
    clock_.frameCount = 0;
    // Keeps the remaining wait unchanged: due at 12.5 when the clock restarts from 10 becomes due
    // at 2.5. The scheduler's waits are shifted by the same amounts, and unscaledTime runs on.
    for (Delayed& d : delayedDestroy_) d.at -= seconds;
    scheduler_.Rebase(seconds, frames);
    rules_.Seed(sceneSeed_);
    visual_.Seed(sceneSeed_ ^ kVisualSeedMix);
}

// ---------------------------------------------------------------- the step

void Engine::Step() {
    const Scope scope(*this);
    // From here on Destroy and LoadScene only queue their work.
    inStep_ = true;

    clock_.unscaledTime += kFixedStep;
    clock_.deltaTime = static_cast<float>(kFixedStep * clock_.timeScale);
    // Adds the rounded float delta, so the clock moves by exactly the amount scripts see in
    // deltaTime.
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;
    scheduler_.SetNow(clock_.time, clock_.frameCount);

    // The life test comes first because d.obj may dangle. The small tolerance stops rounding in
    // the summed time from delaying a destruction by a whole step.
    for (auto& d : delayedDestroy_)
        if (!d.life.expired() && clock_.time + 1e-7 >= d.at) MarkDestroying(*d.obj);
    std::erase_if(delayedDestroy_, [](const Delayed& d) { return d.life.expired() || d.obj->destroying_; });

    // 1. input. A tap that was over before this step still counts as held for this one step.
    const bool down = raw_.pointerDown || (raw_.pointerPresses > 0 && !lastHeld_);
    // A tap that began and ended between two steps has pointerDown false and one press: this step
    // reports held and pressed, and the next one released.
    input_.held = down;
    input_.pressed = down && !lastHeld_;
    input_.released = !down && lastHeld_;
    input_.world = raw_.pointerWorld;
    input_.mouseOver = raw_.mouseOver;
    input_.canvas = raw_.pointerCanvas;
    input_.backPressed = raw_.backPresses > 0;
    input_.wheel = raw_.wheelNotches;
    // Presses and notches are used up by one step, while pointerDown and the position stay, so
    // further steps in the same Advance call see a held pointer but no repeated press.
    raw_.backPresses = 0;
    raw_.pointerPresses = 0;
    raw_.wheelNotches = 0;
    lastHeld_ = down;
    PointerPass();
    if (web_) web_->Poll();

    // 2. bodies and contacts
    contacts_.MoveBodies(bodies_.Items(), clock_.deltaTime);
    contacts_.Step();

    // 3 - 6
    StartAndUpdate();
    scheduler_.Resume(clock_.time, clock_.frameCount);
    tweens_.Step(clock_.deltaTime);
    // Runs after Update, scheduled work and tweens, so it sees where all three left the objects.
    RunLateUpdate();
    // Takes the unscaled step, so timeScale neither slows nor stops it.
    silent_.Advance(kFixedStep);

    // 7
    if (eventStep_) eventStep_();

    // 8
    FlushDestruction();
    // Cleared only after the flush: a Destroy called from OnDestroy is picked up by the flush's
    // loop instead of nesting, and a LoadScene is picked up by the next line.
    inStep_ = false;
    if (pendingScene_ >= 0) DoLoadScene(pendingScene_);
    if (stepObserver_) stepObserver_();
}

void Engine::SetRawInput(const RawInput& raw) {
    CheckThread();
    // Several reports may arrive before a step runs, so counts add up while the held state and
    // position are replaced. A wheel value that is not finite counts as 0.
    const int back = raw_.backPresses + raw.backPresses;
    const int presses = raw_.pointerPresses + raw.pointerPresses;
    const float wheel = raw_.wheelNotches + (IsFinite(raw.wheelNotches) ? raw.wheelNotches : 0.0f);
    const glm::vec2 lastWorld = raw_.pointerWorld, lastCanvas = raw_.pointerCanvas;
    raw_ = raw;
    // A pointer somewhere no screen reaches keeps its last real place.
    if (!IsFinite(raw.pointerWorld) || !IsFinite(raw.pointerCanvas)) {
        // Both positions go back together even if only one is bad, so they keep describing the
        // same point.
        raw_.pointerWorld = lastWorld;
        raw_.pointerCanvas = lastCanvas;
    }
    raw_.backPresses = back;
    raw_.pointerPresses = presses;
    raw_.wheelNotches = wheel;
}

int Engine::Advance(double realSeconds, int maxSteps) {
    accumulator_ += std::max(0.0, realSeconds);
    maxSteps = std::clamp(maxSteps, 0, kMaxStepsPerCall);
    int steps = 0;
    // With 2.5 steps of time this runs two and carries half a step over. The tolerance keeps a
    // remainder that rounding left just under a full step from waiting for the next call.
    while (accumulator_ + 1e-9 >= kFixedStep && steps < maxSteps) {
        accumulator_ -= kFixedStep;
        Step();
        ++steps;
    }
    // After a long stall the backlog is cut to one step rather than chased over many calls; the
    // next line does the same for callers with a lower limit.
    if (steps == kMaxStepsPerCall) accumulator_ = std::min(accumulator_, kFixedStep);
    if (maxSteps < kMaxStepsPerCall) accumulator_ = std::min(accumulator_, kFixedStep);
    return steps;
}

UiElement* Engine::UiElementAt(glm::vec2 world) const {
    UiElement* top = nullptr;
    float topZ = 0;
    for (UiElement* e : ui_.Items()) {
        if (!e || !e->IsActiveAndEnabled() || e->gameObject().IsDestroying() || !e->blocksPointer) continue;
        if (!e->Contains(world)) continue;
        const float z = e->gameObject().Position().z;
        // Smaller z is nearer the viewer, and `<=` gives a tie to the element later in the list.
        if (!top || z <= topZ) {
            top = e;
            topZ = z;
        }
    }
    return top;
}

void Engine::PointerPass() {
    UiElement* top = UiElementAt(input_.world);
    input_.overUi = top != nullptr;

    // The wheel scrolls the scroll area under the pointer: the element on top, or the area that holds it. An
    // element over the area that is not inside it (a bar, a dialog's dimming) keeps the wheel from it.
    if (input_.wheel != 0 && top)
        for (GameObject* o = &top->gameObject(); o; o = o->parent())
            if (auto* s = o->GetComponent<ScrollArea>(); s && s->IsActiveAndEnabled()) {
                // Stops at the first active area going upward, so nested areas do not scroll
                // together.
                s->OnWheel(input_.wheel);
                break;
            }

    // The raw pointers are used only while their tokens live; an element destroyed in mid-press is
    // dropped without an OnRelease.
    UiElement* pressed = pressedUiLife_.expired() ? nullptr : pressedUi_;
    ScrollArea* scroll = pressedScrollLife_.expired() ? nullptr : pressedScroll_;
    if (input_.pressed) {
        pressed = nullptr;
        scroll = nullptr;
        if (top) {
            pressed = top;
            // A press on an element inside a scroll area also grabs the area, so a drag scrolls it.
            for (GameObject* o = &top->gameObject(); o; o = o->parent())
                if (auto* s = o->GetComponent<ScrollArea>(); s && s != top && s->IsActiveAndEnabled()) {
                    // An area pressed directly is already `pressed`; excluding it here keeps it
                    // from getting each event twice.
                    scroll = s;
                    break;
                }
            if (pressed->interactable) pressed->OnPress(input_.world);
            if (scroll) scroll->OnPress(input_.world);
        } else if (Collider* hit = contacts_.TopmostAt(input_.world)) {
            GameObject& obj = hit->gameObject();
            // Colliders get the press only when no UI element is hit. The index loop tolerates
            // handlers that add components to the object.
            for (size_t i = 0; i < obj.components().size(); ++i) {
                Component* c = obj.components()[i].get();
                if (c->IsActiveAndEnabled()) c->OnPointerDown();
            }
        }
    } else if (input_.held) {
        if (scroll) {
            // The area goes first, so in the step its drag begins the button is released instead
            // of dragged, with false where a normal release reports whether the pointer is still
            // inside.
            scroll->OnDrag(input_.world);
            if (scroll->IsDragging() && pressed && pressed != scroll) {
                pressed->OnRelease(input_.world, false);  // the drag took the press from the button
                pressed = nullptr;
            }
        }
        if (pressed && pressed->IsActiveAndEnabled()) pressed->OnDrag(input_.world);
    } else if (input_.released) {
        if (pressed && pressed->IsActiveAndEnabled())
            pressed->OnRelease(input_.world, pressed->Contains(input_.world));
        if (scroll && scroll->IsActiveAndEnabled()) scroll->OnRelease(input_.world, scroll->Contains(input_.world));
        pressed = nullptr;
        scroll = nullptr;
    }
    pressedUi_ = pressed;
    // Still readable if its own handler destroyed it, since destruction waits for the end of the
    // step. The weak token does not keep the element alive.
    pressedUiLife_ = pressed ? std::weak_ptr<const char>(pressed->LifeToken()) : std::weak_ptr<const char>();
    pressedScroll_ = scroll;
    pressedScrollLife_ = scroll ? std::weak_ptr<const char>(scroll->LifeToken()) : std::weak_ptr<const char>();
}

void Engine::StartAndUpdate() {
    // Fixed at entry, so components added during these passes wait for the next step. Slots cannot
    // shift meanwhile, because compaction happens only in FlushDestruction. All pending Starts run
    // before the first Update.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        if (componentPasses_[i] & kStarted) continue;
        Component* c = components_[i];
        if (!c || !c->IsActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        c->started_ = true;
        componentPasses_[i] |= kStarted;
        c->Start();
    }
    for (size_t i = 0; i < n; ++i) {
        // One comparison requires kStarted set and kNoUpdate clear.
        if ((componentPasses_[i] & (kStarted | kNoUpdate)) != kStarted) continue;
        Component* c = components_[i];
        if (!c || !c->hasUpdate_ || !c->IsActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        c->Update();
        // If hasUpdate_ turned false during the call, the flag lets later steps skip this slot
        // without touching the component.
        if (!c->hasUpdate_) componentPasses_[i] |= kNoUpdate;
    }
}

void Engine::RunLateUpdate() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        // Components created during Update are counted in n but lack kStarted, so LateUpdate
        // cannot precede their Start.
        if ((componentPasses_[i] & (kStarted | kNoLateUpdate)) != kStarted) continue;
        Component* c = components_[i];
        if (!c || !c->hasLateUpdate_ || !c->IsActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        c->LateUpdate();
        if (!c->hasLateUpdate_) componentPasses_[i] |= kNoLateUpdate;
    }
}

void Engine::FlushDestruction() {
    const Scope scope(*this);
    // OnDestroy may destroy more: repeat until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Takes the batch away, so whatever OnDestroy queues lands in an empty list for the next
        // round.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : comps) {
            GameObject& o = c->gameObject();
            if (o.destroying_) continue;  // goes with its object
            if (c->awoken_) c->OnDestroy();
            scheduler_.StopAll(*c);
            if (const size_t i = ComponentIndex(c); i < components_.size()) {
                componentPasses_[i] = kGone;
                // The slot is emptied, not erased, so other components' slot_ values stay right.
                components_[i] = nullptr;
                ++deadComponents_;
            }
            // This deletes the component, so it comes after its scheduled work has stopped and its
            // slot is cleared.
            std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : objs)
            for (auto& c : o->components_)
                if (c->awoken_ && !c->destroying_) {
                    c->destroying_ = true;
                    c->OnDestroy();
                }
        // Unhooking waits until OnDestroy has run for the whole batch, so those handlers still
        // find parents and children linked.
        for (GameObject* o : objs) DestroyNow(*o);
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
    }
    CompactComponents();
}

// Unhooks one object (its children are in the pending list too) so it can be deleted.
void Engine::DestroyNow(GameObject& obj) {
    for (auto& c : obj.components_) {
        scheduler_.StopAll(*c);
        if (const size_t i = ComponentIndex(c.get()); i < components_.size()) {
            componentPasses_[i] = kGone;
            components_[i] = nullptr;
            ++deadComponents_;
        }
    }
    tweens_.StopAll(obj);
    // Only a surviving parent needs to forget the child; a doomed one clears its own list.
    if (obj.parent_ && !obj.parent_->destroying_) std::erase(obj.parent_->children_, &obj);
    for (GameObject* child : obj.children_) child->parent_ = nullptr;
    obj.children_.clear();
    obj.parent_ = nullptr;
    obj.dead_ = true;  // ready for deletion
}

size_t Engine::ComponentIndex(const Component* c) const {
    const size_t i = c->slot_;
    // Returns components_.size() as "not found", for instance when the slot has already been
    // emptied.
    return i < components_.size() && components_[i] == c ? i : components_.size();
}

void Engine::CompactComponents() {
    // Compacts only with at least 64 empty slots making up a quarter of the table: 64 suffice for
    // 200 entries, but 1000 entries need 250.
    if (deadComponents_ < 64 || deadComponents_ * 4 < components_.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!components_[i]) continue;
        // Order is kept, so update order does not change, and slot_ must follow the move or
        // ComponentIndex would miss the component.
        components_[i]->slot_ = kept;
        components_[kept] = components_[i];
        componentPasses_[kept] = componentPasses_[i];
        ++kept;
    }
    components_.resize(kept);
    componentPasses_.resize(kept);
    deadComponents_ = 0;
}

// ---------------------------------------------------------------- drawing and the rest

void Engine::BuildDrawList(DrawList& out) const {
    const Scope scope(*this);  // pictures may read their class-wide values while they emit
    out.clear = clearColor;
    out.camera = camera_;
    out.cmds.clear();
    // Small keys are sorted instead of the commands themselves. first and count name a renderer's
    // run: two commands emitted after three others give first 3, count 2.
    struct Key {
        float z;
        int order;
        size_t seq;
        size_t first, count;
    };
    std::vector<Key> keys;
    std::vector<DrawCmd> cmds;
    const std::vector<Renderer*>& renderers = renderers_.Items();
    keys.reserve(renderers_.Count());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Renderer* r = renderers[i];
        if (!r || !r->IsActiveAndEnabled() || r->gameObject().IsDestroying()) continue;
        const size_t first = cmds.size();
        DrawList sink;
        r->Emit(sink);
        for (auto& c : sink.cmds) cmds.push_back(std::move(c));
        // Ordering uses the object's z, not the z inside the commands, and a renderer's commands
        // stay together in the order emitted.
        keys.push_back({r->gameObject().Position().z, r->order, i, first, cmds.size() - first});
    }
    // Far to near: larger z first; then lower order; then registration order.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        // seq is unique, so ties cannot remain and the unstable std::sort gives the same order
        // each time.
        return a.seq < b.seq;
    });
    out.cmds.reserve(cmds.size());
    for (const Key& k : keys)
        for (size_t j = 0; j < k.count; ++j) out.cmds.push_back(std::move(cmds[k.first + j]));
}

void Engine::NotifyApplicationPause(bool paused) {
    const Scope scope(*this);
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
}

// Here and in the three setters below, null brings back the built-in fallback, so the member
// always points at something. The engine does not own what it is given, which must outlive its
// use.
void Engine::SetAudioDevice(AudioDevice* device) { audio_ = device ? device : &silent_; }

void Engine::SetPurchaseService(PurchaseService* service) { purchases_ = service ? service : &noPurchases_; }

void Engine::SetAdService(AdService* service) { ads_ = service ? service : &noAds_; }
void Engine::SetTextMeasurer(const TextMeasurer* measurer) { text_ = measurer ? measurer : &fallbackText_; }

WebDownloader& Engine::Web() {
    // Made on first use; until then Step has nothing to poll.
    if (!web_) web_ = std::make_unique<WebDownloader>();
    return *web_;
}

void Engine::SetScreenSize(int width, int height) {
    // An unchanged size returns early, so repeated reports do not overwrite a camera height set
    // since.
    if (width <= 0 || height <= 0 || (width == screenWidth_ && height == screenHeight_)) return;
    screenWidth_ = width;
    screenHeight_ = height;
    camera_.halfHeight = DesignHalfHeight(width, height);
}

float Engine::DesignHalfHeight(int width, int height) {
    if (width <= 0 || height <= 0) return kWorldHalfHeight;
    // Compared in whole numbers, so every 9:16 screen gets the canvas's half-height bit for bit.
    if (static_cast<int64_t>(height) * static_cast<int64_t>(kCanvasWidth) <=
        static_cast<int64_t>(width) * static_cast<int64_t>(kCanvasHeight))
        return kWorldHalfHeight;
    // Taller screens keep the half-width at 3.6 and show more above and below: 1080 x 2400 gives
    // 2400 / 1080 * 3.6 = 8, against 6.4 for 1080 x 1920.
    return static_cast<float>(height) / static_cast<float>(width) * kWorldHalfWidth;
}

// Canvas (0, 0) is the lower left corner of the view, with y up: if that corner is (-3.6, -6.4),
// canvas (360, 640) is world (0, 0).
glm::vec2 Engine::CanvasToWorld(glm::vec2 canvas) const { return VisibleWorld().min + canvas / kUiUnitsPerWorld; }

glm::vec2 Engine::WorldToCanvas(glm::vec2 world) const { return (world - VisibleWorld().min) * kUiUnitsPerWorld; }

void Engine::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeout_ = timeout;
    if (sleepTimeoutHandler_) sleepTimeoutHandler_(timeout);
}

void Engine::SetSleepTimeoutHandler(std::function<void(SleepTimeout)> handler) {
    sleepTimeoutHandler_ = std::move(handler);
    // Called at once with the current setting, so a handler installed late still learns of an
    // earlier SetSleepTimeout.
    if (sleepTimeoutHandler_) sleepTimeoutHandler_(sleepTimeout_);
}

void Engine::UnregisterBody(PhysicsBody& b) { bodies_.Remove(b); }
void Engine::RegisterRenderer(Renderer& r) { renderers_.Add(r); }
void Engine::UnregisterRenderer(Renderer& r) { renderers_.Remove(r); }
void Engine::RegisterUi(UiElement& e) { ui_.Add(e); }
void Engine::UnregisterUi(UiElement& e) { ui_.Remove(e); }

}  // namespace engine
