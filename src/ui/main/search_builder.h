#pragma once

#include <QObject>

#include <atomic>
#include <thread>

namespace tavlo {
class TSearchIndex;
}

namespace tavlo::ui {

// Runs the long work of the full-text index on a worker thread: the whole
// build of an index never made complete, and the reading of new documents'
// files. The index guards its connection with the database's lock, so the
// screens go on working meanwhile. Whatever runs stops at the next step when
// the builder goes (the program ends): the index stays incomplete and is
// built again at the next start, and no item is touched.
class TSearchIndexBuilder : public QObject {
    Q_OBJECT
public:
    explicit TSearchIndexBuilder(TSearchIndex* index, QObject* parent = nullptr);
    ~TSearchIndexBuilder() override;

    enum class TJob { None, Build, Files };

    // Builds the index when it is not complete, else reads the files still
    // pending. False when there is nothing to do or a job runs already.
    bool Start();
    // Reads the pending files of new documents, when any and nothing runs.
    bool ReadPendingFiles();
    void Cancel();

    TJob Running() const noexcept { return running_; }
    bool IsBuilding() const noexcept { return running_ == TJob::Build; }
    // The last progress told: items done of total.
    int Done() const noexcept { return done_; }
    int Total() const noexcept { return total_; }

Q_SIGNALS:
    void Progress(int done, int total);
    // The job ended; completed false when cancelled or failed.
    void Finished(tavlo::ui::TSearchIndexBuilder::TJob job, bool completed);

private:
    void Run(TJob job);
    void Join();

    TSearchIndex* index_;
    std::thread worker_;
    std::atomic_bool cancel_ = false;
    TJob running_ = TJob::None;
    int done_ = 0;
    int total_ = 0;
};

} // namespace tavlo::ui
