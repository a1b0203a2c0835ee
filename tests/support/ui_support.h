#pragma once

#include "core/sqlite_database.h"
#include "services/tavlo_application.h"
#include "support/test_support.h"
#include "ui/navigation/category_tree.h"
#include "users/member.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tavlo::ui {
class TframFckEditor;
}

namespace tavlo::test {

// Polls until done() holds, processing events, at most timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);

// A script's value in the editor frame's page; invalid when it did not answer.
QVariant Eval(ui::TframFckEditor& editor, const QString& script);

// A fresh data home with an initialised application for every screen test.
// The message-box queues are drained before the test, and afterwards every
// box the test caused must have been one it expected.
class UiFixture : public ::testing::Test {
protected:
    // Whether TearDown also fails on messages the test did not take.
    enum class LeftMessages { Fail, Ignore };

    explicit UiFixture(LeftMessages left = LeftMessages::Fail)
        : left_(left) {}

    void SetUp() override;
    void TearDown() override;
    // The fixture's own data, made before the queues are drained.
    virtual void Arrange() {}

    TSQLiteDatabase& Db();
    qint64 Count(const QString& sql) { return CountOf(Db(), sql); }
    QString Text(const QString& sql) { return TextOf(Db(), sql); }
    // A new member (gender "female"); a refusal fails the test.
    std::unique_ptr<TMember> AddMember(const QString& name, const QString& email,
                                       const QString& password);
    // Makes the member the current user, as the login window does.
    void LogIn(TMember& member);
    // AddMember and LogIn; none when the member was refused.
    std::unique_ptr<TMember> LogInNewMember(const QString& name, const QString& email,
                                            const QString& password);

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    int unexpectedBefore = 0;

private:
    LeftMessages left_;
};

// Records the category messages an object receives.
class TCategoryProbe : public QObject {
public:
    std::vector<QEvent::Type> received;

protected:
    bool event(QEvent* event) override;
};

// Runs the action on the next modal dialog of the class, polling a bounded
// number of times; a dialog that never comes is a failure, and any modal
// window left open is closed so that the test cannot hang.
template <class Dialog> void WhenModal(std::function<void(Dialog&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*dialog);
            return;
        }
        if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the dialog was not shown";
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        }
    });
    timer->start();
}

} // namespace tavlo::test
