#pragma once

#include <QString>

namespace tavlo {

class DbConnectionManager;

class TAbstractDataUpgrader {
public:
    virtual ~TAbstractDataUpgrader() = default;
    virtual int Run() = 0;
};

// Runs the SQL update scripts of the folder "DtUpdt" in the data home:
// res_sql_1.sql to res_sql_51.sql, each line one statement. Missing scripts
// and failing statements are skipped; nothing records what has run.
class TDataUpgrader : public TAbstractDataUpgrader {
public:
    // startupRun: the run at every start, which reports each statement that
    // ran and keeps the folder.
    TDataUpgrader(DbConnectionManager& connections, const QString& appDir, bool startupRun = false);

    int Run() override;
    // The script folder, or "" when there is none.
    QString LoadScriptLibrary() const;
    // Removes the script folder; true when it was there and is gone.
    bool DeleteScriptLibrary() const;

    static constexpr int kScriptCount = 51;

private:
    DbConnectionManager& connections_;
    QString appDir_;
    bool startupRun_;
};

} // namespace tavlo
