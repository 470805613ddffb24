/*
 * Runs each task as a coroutine on its host; by-value parameters keep task and delay alive across
 * the wait.
 */
#include "shell/timer.h"

void Timer::Schedule(engine::Component& host, float delay, Task task) {
    behaviour = engine::Ref<engine::Component>(host);
    host.StartSequence(DoTask(std::move(task), delay));
}

engine::Sequence Timer::DoTask(Task task, float delay) {
    if (delay == 0)
        co_await engine::NextFrame{};
    else
        co_await engine::WaitSeconds{delay};
    if (task) task();
}
