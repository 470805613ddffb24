// Scene objects, their components and weak references to either.
// An object owns its components; the engine owns every object. Destruction is deferred to the end of the
// step, so a destroyed object stays readable until then; afterwards every Ref to it reads empty.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/sequence.h"

namespace engine {

class Engine;
class GameObject;
class Collider;
struct GameClock;
struct InputState;
class Random;

// Base of everything a Ref can point at: carries the token whose expiry marks the end of its life.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    const std::shared_ptr<const char>& LifeToken() const { return life_; }

protected:
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// A weak handle: reads as empty once its target is destroyed. "If X lives" is `if (x)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = target->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return ptr_ && !life_.expired(); }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Ref(); }
    // Two refs are equal when they name the same live target (or are both empty).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};

// Behaviour attached to a scene object. Hooks, in the order the engine calls them: Awake when added (or when
// the object first becomes active), OnEnable/OnDisable on activation changes, Start before the first
// Update, Update and LateUpdate every step, trigger contact begin/end, OnPointerDown when the finger goes down
// on the object's collider, OnApplicationPause, OnSceneLoaded (kept objects), OnDestroy before the object goes away.
class Component : public Lifetime {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base versions only note that the class has no such step, so the engine stops calling them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPointerDown() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A new scene has just been built; only objects kept across scenes are there to hear it.
    virtual void OnSceneLoaded() {}
    virtual void OnDestroy() {}

    // Timed sequences hosted on this component; destroyed unresumed when it goes away.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    // A delayed call by name; the name lets CancelInvoke / IsInvoking find it.
    void Invoke(std::string name, double delaySeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Shortcuts to the engine's services.
    const GameClock& Time() const;
    Random& Rand() const;
    const InputState& Input() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable was sent and OnDisable not yet
    bool destroying_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    size_t slot_ = 0;  // its place in the engine's list of components
    std::vector<std::pair<std::string, SequenceId>> invokes_;
};

class GameObject : public Lifetime {
public:
    std::string name;
    std::string tag;

    GameObject(Engine& engine, std::string name);
    ~GameObject();

    Engine& engine() const { return *engine_; }

    // Activation. Inactive objects (or children of inactive ones) get no hooks, contacts or drawing.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool IsDestroying() const { return destroying_; }

    // Transform. Local values are relative to the parent; world values compose the parents'.
    glm::vec3 localPosition{0, 0, 0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1, 1, 1};
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // Rotation about the view axis in degrees, the common case for a 2D game.
    float AngleZ() const;
    void SetAngleZ(float degrees);
    glm::vec3 LossyScale() const;
    // The three world values at once, in one walk up the parents (each of the three alone walks as far).
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    Pose WorldPose() const;
    // The world position of a child at `local` under a parent whose world pose is `parent`.
    static glm::vec3 PlaceUnder(const Pose& parent, const glm::vec3& local) {
        return parent.position + parent.rotation * (parent.scale * local);
    }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    GameObject* FindChild(std::string_view childName) const;  // direct children only

    // Components. `init` runs after construction and before Awake (the editor's field values).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T, class Init>
    T& AddComponentWith(Init&& init) {
        auto owned = std::make_unique<T>();
        init(*owned);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool wasActive);
    static constexpr int kMaxPoseDepth = 32;  // deeper trees compose recursively
    Pose DeepPose() const;

    Engine* engine_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    bool dead_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
