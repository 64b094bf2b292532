#include "core/Threads.h"

#include "core/EngineLog.h"
#include "core/Time.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace VORN {
namespace {

using Job = std::function<void()>;

const std::thread::id mainThreadId = std::this_thread::get_id();

struct MainQueue {
    std::mutex mutex;
    std::vector<Job> posted;
    std::vector<Job> spare; ///< The last drained batch, kept for its capacity.
    std::multimap<double, Job> timers;
};

// The queue and the pool are never destroyed: a worker that is still blocked must not hold up or crash the exit.
MainQueue& Queue() {
    static MainQueue& queue = *new MainQueue;
    return queue;
}

class WorkerPool;
WorkerPool& Pool();

class WorkerPool {
public:
    /// A child that fork() makes has none of its parent's threads: it starts its own for the jobs that it posts, and
    /// for those that were waiting. Neither side finds a lock held by a thread that the child lacks.
    WorkerPool() {
        pthread_atfork([] { Pool().BeforeFork(); }, [] { Pool().AfterForkInParent(); },
                       [] { Pool().AfterForkInChild(); });
    }

    void Post(Job job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        ++_unfinished;
        if (_unfinished > _threads && _threads < MaximumThreads) {
            ++_threads;
            std::thread(&WorkerPool::Work, this).detach();
        }
        _jobPosted.notify_one();
    }

    bool Busy() {
        const std::scoped_lock lock(_mutex);
        return _unfinished > 0;
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _unfinished == 0; });
    }

    void BeforeFork() {
        Queue().mutex.lock();
        _mutex.lock();
    }
    void AfterForkInParent() {
        _mutex.unlock();
        Queue().mutex.unlock();
    }
    void AfterForkInChild() {
        // The parent's workers waited on these, and the child has none of them to wake.
        new (&_jobPosted) std::condition_variable;
        new (&_idle) std::condition_variable;
        _threads = 0;
        _unfinished = static_cast<int>(_jobs.size()); // those that ran on the parent's threads are not here
        for (size_t waiting = 0; waiting < _jobs.size() && _threads < MaximumThreads; ++waiting) {
            ++_threads;
            std::thread(&WorkerPool::Work, this).detach();
        }
        _mutex.unlock();
        Queue().mutex.unlock();
    }

private:
    /// More than there are cores, because jobs block on the network.
    static constexpr int MaximumThreads = 16;

    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _jobPosted.wait(lock, [this] { return !_jobs.empty(); });
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            Guarded(job);
            job = nullptr;
            lock.lock();
            if (--_unfinished == 0) {
                _idle.notify_all();
                lock.unlock();
                GiveBackFreePages();
                lock.lock();
            }
        }
    }

    /// What the jobs freed lies between blocks still in use, in the arena that the workers share, and stays
    /// resident: after the start, nine tenths of it hold nothing. Once no job runs, those pages go back to the
    /// system; the allocator gives back only what lies above the last block in use by itself.
    static void GiveBackFreePages() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    std::mutex _mutex;
    std::condition_variable _jobPosted;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    int _threads = 0;
    int _unfinished = 0;
};

WorkerPool& Pool() {
    static WorkerPool& pool = *new WorkerPool;
    return pool;
}

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThreadId;
}

void MainThread::Post(Job job) {
    const std::scoped_lock lock(Queue().mutex);
    Queue().posted.push_back(std::move(job));
}

void MainThread::PostAfter(double seconds, Job job) {
    Queue().timers.emplace(Time::RealTime() + seconds, std::move(job));
}

void MainThread::Drain() {
    MainQueue& queue = Queue();
    std::vector<Job> batch = std::move(queue.spare);
    {
        const std::scoped_lock lock(queue.mutex);
        batch.swap(queue.posted);
    }
    while (!queue.timers.empty() && queue.timers.begin()->first <= Time::RealTime())
        batch.push_back(std::move(queue.timers.extract(queue.timers.begin()).mapped()));

    for (Job& job : batch)
        Guarded(std::exchange(job, nullptr));
    batch.clear();
    queue.spare = std::move(batch);
}

bool MainThread::HasWork() {
    MainQueue& queue = Queue();
    const std::scoped_lock lock(queue.mutex);
    return !queue.posted.empty() || (!queue.timers.empty() && queue.timers.begin()->first <= Time::RealTime());
}

void MainThread::Clear() {
    // Dropping a job destroys coroutines, whose locals may post again.
    for (;;) {
        std::vector<Job> posted;
        const auto timers = std::exchange(Queue().timers, {});
        {
            const std::scoped_lock lock(Queue().mutex);
            posted.swap(Queue().posted);
        }
        if (posted.empty() && timers.empty())
            return;
    }
}

void Workers::Post(Job job) {
    Pool().Post(std::move(job));
}
bool Workers::Busy() {
    return Pool().Busy();
}
void Workers::WaitUntilIdle() {
    Pool().WaitUntilIdle();
}

} // namespace VORN
