/*
 * Tests the updater window against a local web server that serves a temporary folder, with the
 * update address written into the data home's Global.ini. Each test publishes an info.json, builds
 * a TfrmUpdate, and queues answers to its message boxes through the hooks. It then runs the update
 * and checks the messages, labels, downloaded files, opened URLs and the ProgramEndRequested
 * signal. The cases cover a newer version that is downloaded and opened, no newer version or a
 * declined offer, a Cancel during the download, an unusable address, and network failures.
 */
#include "services/tavlo_application.h"
#include "ui/tools/update_window.h"
#include "ui/widgets/message_boxes.h"

#include "support/test_support.h"
#include "support/web_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::ui;

namespace {

// Every network failure message starts with this text, and the failure reason follows it.
const QString kDownloadError =
    QStringLiteral("Download error, please check your network connection.");

// The update server is a folder served on 127.0.0.1; the window reads its
// address from the Global.ini of the test's data home.
class UpdateWindow : public ::testing::Test {
protected:
    // Each test gets a fresh data home and a fresh site folder. Leftover messages and URLs are
    // drained, so later Take calls see only this test's output.
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && site.isValid());
        ASSERT_TRUE(server.Started()) << server.Error();
        app = std::make_unique<TavloApplication>(home.path() + QLatin1Char('/'));
        app->ProductKind = QStringLiteral("Desktop");
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.3.27"));
        hooks::TakeMessages();
        hooks::TakeOpenedUrls();
        // UnexpectedBoxes is a running count, so TearDown compares it with the value recorded at
        // the start.
        unexpectedBefore = hooks::UnexpectedBoxes();
    }
    void TearDown() override {
        EXPECT_EQ(hooks::UnexpectedBoxes(), unexpectedBefore);
        QCoreApplication::setApplicationVersion(QString());
    }

    // Writes Global.ini with CRLF line ends and the address under [Update]; an empty address
    // writes an empty Address key.
    void SetAddress(const QString& address) {
        test::WriteFile(home.filePath(QStringLiteral("Global.ini")),
                        "[General]\r\nLanguage=0\r\n[Update]\r\nAddress=" + address.toUtf8() +
                            "\r\n");
    }
    // Writes info.json into the served folder, then points the update address at its URL on the
    // local server.
    void Publish(const QByteArray& info) {
        test::WriteFile(site.filePath(QStringLiteral("info.json")), info);
        SetAddress(server.Url(QStringLiteral("/info.json")));
    }
    static void Show(TfrmUpdate& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Downloads are expected in the update folder under the data home.
    QString Downloaded(const QString& name) const {
        return QDir(home.path()).filePath(QStringLiteral("update/") + name);
    }

    QTemporaryDir home;
    QTemporaryDir site;
    // The server is built from site.path(), so it must be declared after site; members are
    // initialised in declaration order.
    test::LocalWebServer server{site.path()};
    std::unique_ptr<TavloApplication> app;
    int unexpectedBefore = 0;
};

// A file of 300 KiB plus a short script header is served. After Yes to the offer, the window must
// show the published info, save the file byte for byte and request that it be opened. It must also
// fill the progress bar, request the program end once and hide.
TEST_F(UpdateWindow, ANewerVersionIsDownloadedWithProgressOpenedAndEndsTheProgram) {
    QByteArray installer(300 * 1024, 'x');
    installer.prepend("#!/bin/sh\n");
    test::WriteFile(site.filePath(QStringLiteral("files/tavlo-9.0.0.0.deb")), installer);
    Publish(R"({"productName": "Tavlo Desktop Plus", "version": "9.0.0.0",
                "email": "updates@tavlo.app", "download": "files/tavlo-9.0.0.0.deb"})");

    TfrmUpdate window(*app);
    QSignalSpy ended(&window, &TfrmUpdate::ProgramEndRequested);
    Show(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavlo Software Updater"));
    // Before the run, the labels come from the local application, not from the published info.
    EXPECT_EQ(window.LblProductName->text(), QStringLiteral("Tavlo Desktop"));
    EXPECT_EQ(window.LblYourVersion->text(), QStringLiteral("1.0.3.27"));

    hooks::SetNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(window.BBtUpdate, Qt::LeftButton);

    EXPECT_EQ(hooks::TakeMessages(),
              QStringList{QStringLiteral("New version 9.0.0.0 is founded, current version is "
                                         "1.0.3.27, continue to upgrade?")});
    EXPECT_EQ(window.LblProductName->text(), QStringLiteral("Tavlo Desktop Plus"));
    EXPECT_TRUE(window.LblEmail->text().contains(QStringLiteral("updates@tavlo.app")));
    EXPECT_EQ(window.LblWebVersion->text(), QStringLiteral("9.0.0.0"));
    const QString file = Downloaded(QStringLiteral("tavlo-9.0.0.0.deb"));
    EXPECT_EQ(test::ReadFile(file), installer);
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(file)});
    // A maximum above 1 with the value at the maximum shows that the bar followed the download
    // through to its end.
    EXPECT_GT(window.PrgDownload->maximum(), 1);
    EXPECT_EQ(window.PrgDownload->value(), window.PrgDownload->maximum());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UpdateWindow, NoNewerVersionOrNoToTheQuestionDownloadsNothing) {
    const struct {
        const char* version;
        QMessageBox::StandardButton answer; // NoButton: only the message is shown
        const char* message;
    } cases[] = {
        {"1.0.3.27", QMessageBox::NoButton, "No new version."},
        {"1.0.3", QMessageBox::NoButton, "No new version."},
        {"0.9.9.99", QMessageBox::NoButton, "No new version."},
        {"1.0.10.0", QMessageBox::No,
         "New version 1.0.10.0 is founded, current version is 1.0.3.27, continue to upgrade?"},
    };
    test::WriteFile(site.filePath(QStringLiteral("setup.bin")), "data");
    for (const auto& c : cases) {
        Publish(QByteArrayLiteral(R"({"version": ")") + c.version +
                QByteArrayLiteral(R"(", "download": "setup.bin"})"));
        TfrmUpdate window(*app);
        QSignalSpy ended(&window, &TfrmUpdate::ProgramEndRequested);
        Show(window);
        // When the case asks no question, Ok answers the lone information box.
        hooks::SetNextAnswer(c.answer != QMessageBox::NoButton ? c.answer : QMessageBox::Ok);
        EXPECT_FALSE(window.RunUpdate()) << c.version;
        EXPECT_EQ(hooks::TakeMessages(), QStringList{QString::fromUtf8(c.message)}) << c.version;
        EXPECT_EQ(window.LblWebVersion->text(), QString::fromUtf8(c.version));
        EXPECT_FALSE(QFileInfo::exists(Downloaded(QStringLiteral("setup.bin")))) << c.version;
        EXPECT_EQ(ended.count(), 0);
        EXPECT_TRUE(window.BBtUpdate->isEnabled());
    }
}

// The /stall path sends the start of a 45-byte file and then stalls. The poll clicks Close once
// the offer has been answered and the checker is busy again. The 60-second guard rejects the
// window only if Cancel fails to end the download.
TEST_F(UpdateWindow, CancelDuringTheDownloadStopsItQuietlyAndKeepsNothing) {
    // The server sends the start of the file, then nothing for 20 seconds, then the rest.
    const qint64 wholeFile = 45;
    Publish(R"({"version": "9.0", "download": "/stall"})");
    TfrmUpdate window(*app);
    QSignalSpy ended(&window, &TfrmUpdate::ProgramEndRequested);
    QSignalSpy aborts(&window.Checker(), &TUpdateChecker::AbortRequested);
    Show(window);
    hooks::SetNextAnswer(QMessageBox::Yes);

    qint64 received = 0;
    // received keeps the highest byte count reported, and after Cancel it must stay below the
    // whole file size.
    QObject::connect(&window.Checker(), &TUpdateChecker::DownloadProgress, &window,
                     [&](qint64 bytes, qint64) { received = std::max(received, bytes); });
    // Cancel as soon as the download runs: the offer was shown and answered,
    // and the checker is busy again.
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (window.LblWebVersion->text() == QLatin1String("9.0") && window.Checker().Busy()) {
            poll.stop();
            clicked = true;
            window.BBtClose->click();
        }
    });
    poll.start(20);
    // Only against a hang: a working Cancel ends the download long before.
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &window, [&] {
        hung = true;
        window.reject();
    });
    guard.start(60000);

    EXPECT_FALSE(window.RunUpdate());
    guard.stop();
    poll.stop();
    EXPECT_FALSE(hung) << "the download did not end";
    EXPECT_TRUE(clicked) << "the download never began";
    EXPECT_EQ(aborts.count(), 1) << "Cancel did not reach the download";
    EXPECT_LT(received, wholeFile) << "Cancel did not stop the download";
    // Only the upgrade question may be shown; a Cancel must not produce a download error message.
    EXPECT_EQ(hooks::TakeMessages().size(), 1) << "only the question, no error after Cancel";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("update")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty())
        << "no partial file is left behind";
    EXPECT_EQ(ended.count(), 0);
}

// A missing file, a missing address or a non-http address must produce a message naming the
// Global.ini path and the [Update] section, not the network text. The window stays open
// afterwards.
TEST_F(UpdateWindow, AnAddressToMendSaysWhereItIsSetNotANetworkFailure) {
    const struct {
        const char* what;
        std::optional<QString> address; // none: no Global.ini at all
        QString message;
    } cases[] = {
        {"no Global.ini", std::nullopt, QStringLiteral("No update address is set.")},
        {"no address", QString(), QStringLiteral("No update address is set.")},
        {"not a web address", QStringLiteral("file:///etc/passwd"),
         QStringLiteral("The update address file:///etc/passwd is not an http or https address.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first gives each case its own configuration, whatever the previous
        // case wrote.
        QFile::remove(home.filePath(QStringLiteral("Global.ini")));
        if (c.address) {
            SetAddress(*c.address);
        }
        TfrmUpdate window(*app);
        Show(window);
        hooks::SetNextAnswer(QMessageBox::Ok);
        EXPECT_FALSE(window.RunUpdate());
        const QStringList messages = hooks::TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().startsWith(c.message)) << messages.front().toStdString();
        EXPECT_FALSE(messages.front().contains(QStringLiteral("network")));
        // Where to set it: the data home's Global.ini, section and key.
        EXPECT_TRUE(messages.front().contains(QDir::toNativeSeparators(window.GlobalIniFile())));
        EXPECT_TRUE(messages.front().contains(QStringLiteral("[Update]")));
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>());
}

// The probe takes a free local port and then closes it, so connecting to that port gets no
// listener.
TEST_F(UpdateWindow, NetworkFailuresGiveTheDownloadErrorAndTheProgramGoesOn) {
    // A port nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/info.json").arg(probe.serverPort());
    probe.close();

    const struct {
        const char* what;
        QString address;
        QByteArray info; // published when not empty
    } cases[] = {
        {"nobody listens", closed, {}},
        {"missing file", server.Url(QStringLiteral("/missing.json")), {}},
        {"not JSON", {}, "<html>maintenance</html>"},
        {"download missing", {}, R"({"version": "9.0", "download": "gone/setup.bin"})"},
    };
    for (const auto& c : cases) {
        if (!c.info.isEmpty()) {
            Publish(c.info);
        } else {
            SetAddress(c.address);
        }
        TfrmUpdate window(*app);
        QSignalSpy ended(&window, &TfrmUpdate::ProgramEndRequested);
        Show(window);
        // Only the case whose info names a download reaches the offer. Yes is therefore queued
        // before the Ok that answers the error box.
        if (c.info.contains("download")) {
            hooks::SetNextAnswer(QMessageBox::Yes);
        }
        hooks::SetNextAnswer(QMessageBox::Ok);
        EXPECT_FALSE(window.RunUpdate()) << c.what;
        const QStringList messages = hooks::TakeMessages();
        ASSERT_FALSE(messages.isEmpty()) << c.what;
        EXPECT_TRUE(messages.last().startsWith(kDownloadError)) << c.what;
        // The reason follows the message, so the user can act on it.
        EXPECT_GT(messages.last().size(), kDownloadError.size() + 2) << c.what;
        EXPECT_EQ(ended.count(), 0) << c.what;
        EXPECT_TRUE(window.isVisible()) << c.what;
        // A failed download must not leave a partial file in the update folder.
        EXPECT_TRUE(QDir(home.filePath(QStringLiteral("update")))
                        .entryList(QDir::Files | QDir::Hidden)
                        .isEmpty())
            << c.what << ": a failed download leaves nothing behind";
    }
    EXPECT_EQ(hooks::TakeOpenedUrls(), QList<QUrl>());
}

} // namespace
