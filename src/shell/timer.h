// Runs a callback once after a delay, hosted on a component so that the callback dies with its host.
#pragma once

#include <functional>

#include "engine/engine_local.h"
#include "engine/object.h"

class Timer {
public:
    using Task = std::function<void()>;

    // The component that hosts the most recently scheduled task.
    static inline engine::SceneLocal<engine::Ref<engine::Component>> behaviour;

    // A delay of 0 runs the task in the next frame, never inside this call.
    static void Schedule(engine::Component& host, float delay, Task task);

private:
    static engine::Sequence DoTask(Task task, float delay);
};
