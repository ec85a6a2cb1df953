/*
 * Runs deferred work once, on whichever thread reaches it first. The worker's loop and Take both
 * go through RunIfWaiting, where the step from Waiting to Running, made under the task's mutex,
 * decides who does the work. A Take that comes too late sleeps until the state is Done.
 */
#include "engine/async/worker_thread.h"

#include <utility>

namespace engine {

std::any BackgroundTask::Take() {
  RunIfWaiting();
  std::unique_lock lock(_mutex);
  _finished.wait(lock, [this] { return _state == State::Done; });
  if (_error) std::rethrow_exception(_error);
  return std::exchange(_result, {});
}

void BackgroundTask::RunIfWaiting() {
  {
    const std::lock_guard lock(_mutex);
    if (_state != State::Waiting) return;
    _state = State::Running;
  }
  std::any result;
  std::exception_ptr error;
  try {
    result = _work();
  } catch (...) {
    error = std::current_exception();
  }
  {
    const std::lock_guard lock(_mutex);
    _result = std::move(result);
    _error = std::move(error);
    // Lets go of what the work captured, though the task itself may live on.
    _work = nullptr;
    _state = State::Done;
  }
  _finished.notify_all();
}

WorkerThread::~WorkerThread() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
    // The task being run has already left the queue, so the join below waits for that one alone.
    _queue.clear();
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

void WorkerThread::Queue(const std::shared_ptr<BackgroundTask>& task) {
  {
    const std::lock_guard lock(_mutex);
    _queue.push_back(task);
    if (!_thread.joinable()) _thread = std::thread(&WorkerThread::Run, this);
  }
  _wake.notify_one();
}

void WorkerThread::Run() {
  for (std::unique_lock lock(_mutex);;) {
    _wake.wait(lock, [this] { return !_queue.empty() || _stopping; });
    if (_stopping) return;
    const std::shared_ptr<BackgroundTask> task = _queue.front().lock();
    _queue.pop_front();
    // Queue and the destructor can take the mutex while the task runs.
    lock.unlock();
    if (task) task->RunIfWaiting();
    lock.lock();
  }
}

}  // namespace engine
