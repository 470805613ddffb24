// The engine: owns the scene objects, runs fixed steps in a fixed order and holds the services
// (clock, random generators, sequences, tweens, contacts, input, pictures, clips, audio device, settings,
// the purchase service, the ad network).
//
// One step (Step()):
//   1. input snapshot and the pointer pass (interface elements, then collider presses)
//   2. physics bodies move, then trigger contacts begin/end
//   3. Start for components that have not started, then Update of every active component, creation order
//   4. timed sequences and delayed calls whose wait has ended
//   5. tweens
//   6. LateUpdate
//   7. events: the scene's events raised so far are handed out, in the order they were raised (SetEventStep;
//      the level's board uses it)
//   8. end-of-step destruction, then a pending scene load
// Components and objects made during a step get their Start and first Update in the next one.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/ads.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/draw_list.h"
#include "engine/engine_local.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/purchases.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "engine/slot_list.h"
#include "engine/tween.h"

namespace engine {

class Renderer;
class UiElement;
class ScrollArea;
class SettingsStore;
class WebDownloader;

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine current on this thread. Every public entry point that runs game code (Step, Advance,
    // LoadScene, SetRawInput, BuildDrawList, NotifyApplicationPause, waking and destroying components, the
    // destructor) makes its engine current for its duration (a `Scope`) and gives the previous one back on
    // return. Outside them the current one is the newest engine made on this thread that is still alive,
    // unless MakeCurrent chose another; when an engine goes, the one before it comes back, whatever order
    // engines are destroyed in. Class-wide values are read through it.
    static Engine* Current();
    // Makes this engine the current one outside the entry points (a test reading two engines' values).
    void MakeCurrent();
    LocalStore& Locals() { return locals_; }

    // An engine is used only on the thread that made it: an entry point (those above, making and destroying
    // objects) called from another thread stops the program with a message naming both threads (its values
    // and objects would be shared unguarded).
    // The current engine while a scope lives; the previous one comes back when it ends.
    class Scope {
    public:
        explicit Scope(const Engine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Engine* engine_;
        bool pushed_;
    };

    // --- Objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Removed at the end of the step (or after `delaySeconds` of game time). Children go with it.
    void Destroy(GameObject& obj, double delaySeconds = 0);
    void Destroy(Component& component);
    // Kept when another scene loads.
    void DontDestroyOnLoad(GameObject& obj);
    size_t ObjectCount() const { return objects_.size(); }

    GameObject* Find(std::string_view name) const;  // active objects only, as an editor search would
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && !c->destroying_)
                if (auto* t = dynamic_cast<T*>(c); t && c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroying_)
                if (auto* t = dynamic_cast<T*>(c); t && c->gameObject().activeInHierarchy()) out.push_back(t);
        return out;
    }

    // --- Scenes by build index
    // A builder hears what LoadScene was given for this load (empty when nothing was: a scene loaded by its
    // index alone, from a button); the game scene is given the level it plays this way.
    using SceneBuilder = std::function<void(Engine&, const std::any& argument)>;
    void RegisterScene(int index, std::string name, SceneBuilder build);
    void RegisterScene(int index, std::string name, std::function<void(Engine&)> build);
    // Takes effect at the end of the current step (at once when no step is running). Every scene starts its
    // game clock (time, frameCount) at 0 and its random generators from the scene seed, so what a scene does
    // never depends on the scenes before it; timed waits of the objects kept across the load keep their
    // distance.
    void LoadScene(int index, std::any argument = {});
    // The seed the next scenes start their random generators from (at first the engine's seed).
    void SetSceneSeed(uint64_t seed) { sceneSeed_ = seed; }
    // When set, asked for the scene seed of every scene about to load (by build index), instead of the last
    // one given: the program seeds each attempt of a level on its own.
    using SceneSeedSource = std::function<uint64_t(int index)>;
    void SetSceneSeedSource(SceneSeedSource source) { sceneSeedSource_ = std::move(source); }
    uint64_t SceneSeed() const { return sceneSeed_; }
    int ActiveSceneIndex() const { return sceneIndex_; }
    const std::string& ActiveSceneName() const;
    bool HasScene(int index) const { return scenes_.count(index) != 0; }

    // --- The loop
    // Hands over the backend's input. Press counts and wheel notches add up until a step uses them, so a tap,
    // a back press or a turn of the wheel between two steps is never lost; the rest is the latest state.
    void SetRawInput(const RawInput& raw);
    void Step();
    // Runs as many fixed steps as `realSeconds` (plus what was left over) covers, at most kMaxStepsPerCall (or
    // `maxSteps`, when fewer), so a stall never teleports balls through each other. Returns the steps run.
    int Advance(double realSeconds, int maxSteps = kMaxStepsPerCall);
    static constexpr int kMaxStepsPerCall = 5;
    // Called at the end of every step, after a pending scene load (Input() still holds that step's snapshot):
    // a recording of the player's input, the count of shots. Empty: nothing.
    void SetStepObserver(std::function<void()> observer) { stepObserver_ = std::move(observer); }
    // The step's event hand-out (step 7 above): the scene's queue of events, handed out after LateUpdate, while
    // what the step destroyed is still there. One per engine; a newer one replaces it.
    void SetEventStep(std::function<void()> handOut) { eventStep_ = std::move(handOut); }
    // Whether a step is running (game code called from outside one, a scene being built say, has no step's
    // event hand-out to wait for).
    bool InStep() const { return inStep_; }
    void BuildDrawList(DrawList& out) const;
    // The application lost (true) or regained (false) the focus.
    void NotifyApplicationPause(bool paused);
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // --- Services
    GameClock& Clock() { return clock_; }
    const GameClock& Clock() const { return clock_; }
    Random& Rand() { return rules_; }
    Random& VisualRand() { return visual_; }
    const InputState& Input() const { return input_; }
    Scheduler& Sequences() { return scheduler_; }
    TweenSystem& Tweens() { return tweens_; }
    ContactSystem& Contacts() { return contacts_; }
    PictureLibrary& Pictures() { return pictures_; }
    ClipLibrary& Clips() { return clips_; }
    AudioDevice& Audio() { return *audio_; }
    void SetAudioDevice(AudioDevice* device);  // null: back to the silent device
    const TextMeasurer& Text() const { return *text_; }
    void SetTextMeasurer(const TextMeasurer* measurer);
    SettingsStore* Settings() const { return settings_; }
    void SetSettings(SettingsStore* store) { settings_ = store; }
    WebDownloader& Web();
    PurchaseService& Purchases() { return *purchases_; }
    void SetPurchaseService(PurchaseService* service);  // null: back to the stand-in that never initialises
    AdService& Ads() { return *ads_; }
    void SetAdService(AdService* service);  // null: back to the stand-in that never fills a request
    Camera& MainCamera() { return camera_; }
    const Camera& MainCamera() const { return camera_; }
    Color clearColor = kBlack;

    // --- The screen
    // The output's size in pixels, as the backend reports it before each frame (headless: the off-screen
    // frame's, 720 x 1280 unless told otherwise). A new size refits the camera at once to show the design
    // canvas whole (DesignHalfHeight); a scene's camera fitting component may refit it in its next step.
    // Sizes without pixels (a minimised window) are ignored.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // What the camera shows on the screen now: the place scenes read to stretch backdrops and anchor bars.
    WorldRect VisibleWorld() const { return engine::VisibleWorld(camera_, screenWidth_, screenHeight_); }
    // The camera's half-height that keeps the whole design canvas in view on a screen of that size: the
    // canvas's own on 9:16 and wider screens, more on taller ones (the width then fits the canvas's).
    static float DesignHalfHeight(int width, int height);

    // Screen <-> world: the canvas is the visible world in UI units (kUiUnitsPerWorld per world unit), origin
    // at its bottom-left corner; on a 9:16 screen it is the 720 x 1280 design canvas.
    glm::vec2 CanvasSize() const { return VisibleWorld().Size() * kUiUnitsPerWorld; }
    glm::vec2 CanvasToWorld(glm::vec2 canvas) const;
    glm::vec2 WorldToCanvas(glm::vec2 world) const;

    // The interface element a press at `world` would land on now, as the pointer pass picks it (the active
    // element that blocks the pointer there nearest the viewer); null when the press would reach the field.
    UiElement* UiElementAt(glm::vec2 world) const;
    // How long the device waits before dimming and locking the screen; the backend that can keep the screen
    // on answers through the handler (headless nothing does). The handler hears the current value at once.
    enum class SleepTimeout { SystemSetting, NeverSleep };
    void SetSleepTimeout(SleepTimeout timeout);
    SleepTimeout GetSleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeoutHandler(std::function<void(SleepTimeout)> handler);
    // Full screen or a window, where the backend can switch (a desktop window); the backend installs the
    // switch and reports every change, its own (a key) included.
    using WindowModeSwitch = std::function<void(bool fullscreen)>;
    void SetWindowModeSwitch(WindowModeSwitch change) { windowModeSwitch_ = std::move(change); }
    bool CanSwitchWindowMode() const { return static_cast<bool>(windowModeSwitch_); }
    void RequestFullscreen(bool on) {
        if (windowModeSwitch_) windowModeSwitch_(on);
    }
    void NoteFullscreen(bool on) { fullscreen_ = on; }
    bool Fullscreen() const { return fullscreen_; }

    // --- Registration by components (not for game code)
    void RegisterRenderer(Renderer& r);
    void UnregisterRenderer(Renderer& r);
    void RegisterUi(UiElement& e);
    void UnregisterUi(UiElement& e);
    void RegisterBody(PhysicsBody& b) { bodies_.Add(b); }
    void UnregisterBody(PhysicsBody& b);
    void RegisterComponent(Component& c);
    void CallAwake(Component& c);

private:
    friend class GameObject;
    void PointerPass();
    void StartAndUpdate();
    void RunLateUpdate();
    void FlushDestruction();
    void DestroyNow(GameObject& obj);
    void MarkDestroying(GameObject& obj);
    void DoLoadScene(int index);
    void RestartSceneClock();
    void CompactComponents();
    void CheckThread() const;

    const std::thread::id thread_ = std::this_thread::get_id();
    LocalStore locals_;  // first in, last out: objects going away may still read their class-wide values
    GameClock clock_;
    Random rules_;
    Random visual_;
    RawInput raw_;
    InputState input_;
    bool lastHeld_ = false;
    Scheduler scheduler_;
    TweenSystem tweens_;
    ContactSystem contacts_;
    PictureLibrary pictures_;
    ClipLibrary clips_;
    SilentAudioDevice silent_;
    AudioDevice* audio_ = &silent_;
    TextMeasurer fallbackText_;
    const TextMeasurer* text_ = &fallbackText_;
    SettingsStore* settings_ = nullptr;
    std::unique_ptr<WebDownloader> web_;
    UnavailablePurchaseService noPurchases_;
    PurchaseService* purchases_ = &noPurchases_;
    UnavailableAdService noAds_;
    AdService* ads_ = &noAds_;
    Camera camera_;
    int screenWidth_ = static_cast<int>(kCanvasWidth);
    int screenHeight_ = static_cast<int>(kCanvasHeight);
    SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
    WindowModeSwitch windowModeSwitch_;
    bool fullscreen_ = false;
    std::function<void(SleepTimeout)> sleepTimeoutHandler_;
    std::function<void()> stepObserver_;
    std::function<void()> eventStep_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null where one was destroyed
    // Beside each entry of components_, what the frame's passes already know of it (kStarted, kNoUpdate,
    // kNoLateUpdate), so a pass skips a component that has nothing to do without reading it.
    std::vector<uint8_t> componentPasses_;
    // Where the component sits in components_ (each one knows its slot), or components_.size() when absent.
    size_t ComponentIndex(const Component* c) const;
    static constexpr uint8_t kStarted = 1, kNoUpdate = 2, kNoLateUpdate = 4, kGone = kStarted | kNoUpdate | kNoLateUpdate;
    size_t deadComponents_ = 0;
    SlotList<Renderer> renderers_;
    SlotList<UiElement> ui_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    struct Delayed {
        double at;
        GameObject* obj;
        std::weak_ptr<const char> life;
    };
    std::vector<Delayed> delayedDestroy_;
    UiElement* pressedUi_ = nullptr;
    std::weak_ptr<const char> pressedUiLife_;
    ScrollArea* pressedScroll_ = nullptr;
    std::weak_ptr<const char> pressedScrollLife_;
    SlotList<PhysicsBody> bodies_;

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    std::map<int, SceneEntry> scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    std::any pendingArgument_;
    bool inStep_ = false;
    bool quit_ = false;
    double accumulator_ = 0;
    uint64_t sceneSeed_ = 1;
    SceneSeedSource sceneSeedSource_;
};

}  // namespace engine
