#pragma once

namespace tavlo {

class TPersistFactory;
class TMicroContent;

// Registers an item among the recently used ones (at most 50 rows).
class TLatestManager {
public:
    explicit TLatestManager(TPersistFactory* factory)
        : factory_(factory) {}
    void RecordLatestPost(const TMicroContent& item);

    static constexpr int kMaxRows = 50;

private:
    TPersistFactory* factory_;
};

} // namespace tavlo
