#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// Work that a `WorkerThread` may do ahead of its first use. Whoever asks for the result first runs the work on their
/// own thread if the worker has not begun it, so that asking never waits for work queued before it.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<std::any()> work) : _work(std::move(work)) {}

  /// Waits for the work, or does it here, and hands over its result: a second call gets an empty one. Rethrows what the
  /// work threw.
  std::any Take();

 private:
  friend class WorkerThread;
  enum class State { Waiting, Running, Done };

  /// Does the work unless someone has begun it.
  void RunIfWaiting();

  std::mutex _mutex;
  std::condition_variable _finished;
  State _state = State::Waiting;
  std::function<std::any()> _work;
  std::any _result;
  std::exception_ptr _error;
};

/// One thread that runs tasks in the order they were queued. A task must touch nothing that another thread uses.
/// The thread begins with the first task; destroying the worker drops the tasks that wait and finishes the one that
/// runs.
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// The worker holds the task weakly: one that nobody holds by its turn is skipped.
  void Queue(const std::shared_ptr<BackgroundTask>& task);

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::weak_ptr<BackgroundTask>> _queue;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace engine
