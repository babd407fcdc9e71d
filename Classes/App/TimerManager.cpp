#include "Classes/App/TimerManager.h"

#include <algorithm>

#include "Classes/App/TimerEvent.h"
#include "Classes/App/TimerQueue.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"

TimerManager::TimerManager() = default;

TimerManager::~TimerManager() {
    Clear();
    queue_.reset();
}

bool TimerManager::Initialize(TimerQueue* queue) {
    if (queue_) return true;
    queue_ = queue ? std::unique_ptr<TimerQueue>(queue) : std::make_unique<TimerQueue>();
    return true;
}

void TimerManager::Add(TimerEvent* job) {
    if (!job) return;
    if (!queue_) {
        // Nobody would ever free it otherwise.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,timer manager not initialized, timer %d dropped", LOG_SRC, job->GetId());
        delete job;
        return;
    }
    job->StartEvent();
    queue_->Push(job);
}

void TimerManager::Process(int64_t) {
    if (!queue_ || running_) return;
    const int64_t now = Clock::GetCurrentTimeMS();
    running_ = true;
    while (!queue_->Empty() && queue_->Top()->GetDueTime() <= now) {
        // Off the heap before its hook runs, so a hook that adds jobs or
        // clears the manager cannot make us pop or re-queue the wrong one.
        TimerEvent* job = queue_->Pop();
        inFlight_ = job;
        inFlightCleared_ = false;
        job->IntervalEvent();
        inFlight_ = nullptr;
        if (inFlightCleared_) {
            queue_->ReleaseData(job);
            continue;
        }
        if (job->repeatCount_ == -1) {
            job->UpdateTimeFinished(now);
            rearmed_.push_back(job);
        } else if (job->repeatCount_ > 1) {
            --job->repeatCount_;
            job->UpdateTimeFinished(now);
            rearmed_.push_back(job);
        } else {
            // The last firing; a count below 1 other than -1 fires once rather
            // than turning into a job that never ends.
            job->repeatCount_ = 0;
            job->FinishEvent();
            queue_->ReleaseData(job);
        }
    }
    for (TimerEvent* job : rearmed_) queue_->Push(job);
    rearmed_.clear();
    running_ = false;
}

void TimerManager::Clear() {
    if (!queue_) return;
    while (TimerEvent* job = queue_->Pop()) queue_->ReleaseData(job);
    for (TimerEvent* job : rearmed_) queue_->ReleaseData(job);
    rearmed_.clear();
    if (inFlight_) inFlightCleared_ = true;
}

void TimerManager::RemoveIf(const std::function<bool(const TimerEvent&)>& which) {
    if (!queue_ || !which) return;
    queue_->RemoveIf(which);
    auto kept = std::remove_if(rearmed_.begin(), rearmed_.end(), [&](TimerEvent* job) {
        if (!which(*job)) return false;
        queue_->ReleaseData(job);
        return true;
    });
    rearmed_.erase(kept, rearmed_.end());
    if (inFlight_ && which(*inFlight_)) inFlightCleared_ = true;
}
