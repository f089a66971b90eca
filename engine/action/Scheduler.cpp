#include "engine/action/Scheduler.h"

#include "engine/scene/Object.h"

namespace qen {

void Scheduler::add(std::shared_ptr<Job> job)
{
    m_jobs.push_back(std::move(job));
}

void Scheduler::everyFrame(Object& owner, std::function<void(float dt)> update)
{
    const auto step = [update = std::move(update)](float dt) {
        update(dt);
        return true;
    };
    add(std::make_shared<Job>(Job{owner.weak_from_this(), step}));
}

void Scheduler::tick(float dt)
{
    // By index, since a step may add jobs.
    for (std::size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        Job& job = *m_jobs[i];
        if (job.stopped || job.paused)
            continue;
        if (const auto owner = job.owner.lock(); owner && !job.step(dt))
            job.stopped = true;
    }
    std::erase_if(m_jobs, [](const auto& job) {
        const bool isOver = job->stopped || job->owner.expired();
        if (isOver)
            job->step = nullptr; // Lets go of what it captured, which may be its own node.
        return isOver;
    });
}

} // namespace qen
