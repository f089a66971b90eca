// Runs every action, timer and per-frame update, once a frame and in the order in which they were started.
#pragma once

#include "engine/io/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qen {

class Object;

/// One action, timer or update. It ends with its owner, which is kept alive during each step.
struct Job {
    enum class Kind { Action, Timer };

    std::weak_ptr<Object> owner;
    /// Takes the frame's seconds and answers whether there is more to do.
    std::function<bool(float dt)> step;
    Kind kind = Kind::Timer;
    std::string key;
    bool paused = false;
    bool stopped = false;
};

class Scheduler : public Singleton<Scheduler> {
public:
    /// The job first runs in the next frame.
    void add(std::shared_ptr<Job> job);
    /// Calls `update` every frame for as long as `owner` lives, on stage or not.
    void everyFrame(Object& owner, std::function<void(float dt)> update);

    void tick(float dt);

private:
    std::vector<std::shared_ptr<Job>> m_jobs;
};

} // namespace qen
