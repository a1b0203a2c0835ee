/*
 * Runs the index's long jobs on one worker thread. Start and ReadPendingFiles check on the calling
 * thread that the index is attached and idle, then Run resets the cancel flag and counters and
 * launches the thread. The worker hands the index a progress callback and the atomic cancel flag.
 * Each progress report and the final result are queued back to the builder's own thread, where
 * done_, total_ and running_ change and the signals are emitted. The destructor raises the cancel
 * flag and joins, so the thread cannot outlive the object.
 */
#include "search_builder.h"

#include "managers/search_index.h"

#include <QMetaObject>

#include <exception>

namespace tavlo::ui {

TSearchIndexBuilder::TSearchIndexBuilder(TSearchIndex* index, QObject* parent)
    : QObject(parent)
    , index_(index) {}

TSearchIndexBuilder::~TSearchIndexBuilder() {
    // The program may end in the middle of a build: it stops at its next step.
    cancel_ = true;
    Join();
}

void TSearchIndexBuilder::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool TSearchIndexBuilder::Start() {
    // running_ is cleared only when the queued completion runs, so a call between the worker's end
    // and Finished still finds a job and returns false.
    if (index_ == nullptr || running_ != TJob::None || !index_->Attached()) {
        return false;
    }
    bool complete = false;
    // A failing query counts as nothing to do, with no signal.
    try {
        complete = index_->IsComplete();
    } catch (const std::exception&) {
        return false;
    }
    if (!complete) {
        Run(TJob::Build);
        return true;
    }
    // An index already complete falls through to the pending files; false there means no work at
    // all.
    return ReadPendingFiles();
}

bool TSearchIndexBuilder::ReadPendingFiles() {
    if (index_ == nullptr || running_ != TJob::None || !index_->Attached()) {
        return false;
    }
    int pending = 0;
    try {
        pending = index_->PendingFileCount();
    } catch (const std::exception&) {
        return false;
    }
    if (pending == 0) {
        return false;
    }
    Run(TJob::Files);
    return true;
}

void TSearchIndexBuilder::Cancel() {
    cancel_ = true;
}

void TSearchIndexBuilder::Run(TJob job) {
    // A worker that has already posted its result may still be joinable; assigning over a joinable
    // std::thread would call std::terminate.
    Join();
    cancel_ = false;
    running_ = job;
    done_ = 0;
    total_ = 0;
    worker_ = std::thread([this, job] {
        // Runs on the worker; the fields are written only in the queued lambda, on the builder's
        // thread.
        const auto progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    done_ = done;
                    total_ = total;
                    Q_EMIT Progress(done, total);
                },
                Qt::QueuedConnection);
        };
        bool completed = false;
        try {
            completed = job == TJob::Build ? index_->Rebuild(progress, &cancel_)
                                           : index_->ReadPendingFiles(progress, &cancel_);
        } catch (const std::exception&) {
            // The index is disposable: a failed build leaves it incomplete,
            // to be built again at the next start.
            completed = false;
        }
        QMetaObject::invokeMethod(
            this,
            [this, job, completed] {
                // The worker has posted its last call and only returns after it, so this join does
                // not wait on work; after it, a new Run starts from a joined thread.
                Join();
                running_ = TJob::None;
                Q_EMIT Finished(job, completed);
            },
            Qt::QueuedConnection);
    });
}

} // namespace tavlo::ui
