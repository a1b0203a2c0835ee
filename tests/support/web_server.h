#pragma once

#include <QString>

#include <memory>

class QProcess;

namespace tavlo::test {

// A web server on 127.0.0.1 over a folder (fixtures/discovery/serve.py), for
// as long as this object lives. Started() is false, with Error() saying why,
// when python3 is missing or the server did not come up within 20 seconds.
class LocalWebServer {
public:
    explicit LocalWebServer(const QString& folder);
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    bool Started() const noexcept { return process_ != nullptr; }
    const std::string& Error() const noexcept { return error_; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    const QString& Base() const noexcept { return base_; }
    QString Url(const QString& path) const { return base_ + path; }

private:
    std::unique_ptr<QProcess> process_;
    QString base_;
    std::string error_;
};

} // namespace tavlo::test
