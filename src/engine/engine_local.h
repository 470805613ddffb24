// Class-wide values (static counters, flags, `instance` pointers) whose data belongs to one engine, so two
// engines in one process share nothing and a new scene starts from the declared initial values.
//
//   static inline engine::SceneLocal<int> a{0};       // back to 0 whenever a scene loads
//   static inline engine::RunLocal<int> overnomore{0}; // kept across scene loads (list it in run_state.h)
//
// A value is reached through the engine current on this thread (Engine::Current(): the one whose public entry
// point is running, else the newest one made here that is still alive, or the one last made current). Reading
// one with no engine on the thread is a fault reported with a clear message; a test of pure logic makes an
// engine (or a `TestStandIn`) first.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Engine;

enum class LocalLifetime { Scene, Run };

// The values of one engine, made on first use from their declared initial values.
class LocalStore {
public:
    LocalStore() = default;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    template <class T>
    T& Get(size_t id, const T& initial, LocalLifetime lifetime) {
        if (id < slots_.size() && slots_[id]) [[likely]]
            return static_cast<Slot<T>&>(*slots_[id]).value;
        return Make<T>(id, initial, lifetime);
    }
    // Every scene-lifetime value goes back to its initial value (made again on next use).
    void ResetScene() {
        for (auto& slot : slots_)
            if (slot && slot->lifetime == LocalLifetime::Scene) slot.reset();
    }
    void Clear() { slots_.clear(); }

    // The store of the current engine.
    static LocalStore& Current() {
        if (!current_) [[unlikely]]
            NoEngine();
        return *current_;
    }
    // Set by the engine whenever the current one changes (null: none on this thread).
    static void SetCurrent(LocalStore* store) { current_ = store; }
    static LocalStore* CurrentOrNull() { return current_; }
    static size_t NextId();

private:
    friend class TestStandIn;
    [[noreturn, gnu::cold]] static void NoEngine();
    static inline thread_local LocalStore* current_ = nullptr;

    // Out of line and cold, so the look-up above stays a handful of instructions where it is inlined.
    template <class T>
    [[gnu::noinline, gnu::cold]] T& Make(size_t id, const T& initial, LocalLifetime lifetime) {
        if (id >= slots_.size()) slots_.resize(id + 1);
        slots_[id] = std::make_unique<Slot<T>>(initial, lifetime);
        return static_cast<Slot<T>&>(*slots_[id]).value;
    }

    struct SlotBase {
        explicit SlotBase(LocalLifetime l) : lifetime(l) {}
        virtual ~SlotBase() = default;
        LocalLifetime lifetime;
    };
    template <class T>
    struct Slot final : SlotBase {
        Slot(const T& initial, LocalLifetime l) : SlotBase(l), value(initial) {}
        T value;
    };
    std::vector<std::unique_ptr<SlotBase>> slots_;
};

// For tests of code that reads class-wide values without an engine: a store of its own, current on this thread
// while the guard lives (the previous one comes back after it).
class TestStandIn {
public:
    TestStandIn() : previous_(LocalStore::current_) { LocalStore::current_ = &store_; }
    ~TestStandIn() { LocalStore::current_ = previous_; }
    TestStandIn(const TestStandIn&) = delete;
    TestStandIn& operator=(const TestStandIn&) = delete;

private:
    LocalStore store_;
    LocalStore* previous_;
};

template <class T, LocalLifetime L>
class EngineLocal {
public:
    EngineLocal() : initial_(), id_(LocalStore::NextId()) {}
    template <class Arg>
    explicit EngineLocal(Arg&& initial) : initial_(std::forward<Arg>(initial)), id_(LocalStore::NextId()) {}
    EngineLocal(const EngineLocal&) = delete;
    EngineLocal& operator=(const EngineLocal&) = delete;

    T& get() const { return LocalStore::Current().Get<T>(id_, initial_, L); }
    T& In(LocalStore& store) const { return store.Get<T>(id_, initial_, L); }
    operator T&() const { return get(); }
    T* operator->() const { return &get(); }
    // For a container value: range-for and indexing read the current engine's container.
    template <class U = T>
    auto begin() const -> decltype(std::declval<U&>().begin()) {
        return get().begin();
    }
    template <class U = T>
    auto end() const -> decltype(std::declval<U&>().end()) {
        return get().end();
    }
    template <class I>
    decltype(auto) operator[](I i) const {
        return get()[i];
    }

    EngineLocal& operator=(const T& v) {
        get() = v;
        return *this;
    }
    template <class U>
    EngineLocal& operator=(U&& v) {
        get() = std::forward<U>(v);
        return *this;
    }
    template <class U>
    EngineLocal& operator+=(U&& v) {
        get() += std::forward<U>(v);
        return *this;
    }
    template <class U>
    EngineLocal& operator-=(U&& v) {
        get() -= std::forward<U>(v);
        return *this;
    }
    T& operator++() { return ++get(); }
    T& operator--() { return --get(); }
    T operator++(int) { return get()++; }
    T operator--(int) { return get()--; }

private:
    const T initial_;
    const size_t id_;
};

template <class T>
using SceneLocal = EngineLocal<T, LocalLifetime::Scene>;
template <class T>
using RunLocal = EngineLocal<T, LocalLifetime::Run>;

}  // namespace engine
