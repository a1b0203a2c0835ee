#pragma once

#include "ui/widgets/base_form.h"

#include <QDate>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tavlo {
class TUserManager;
}

namespace tavlo::ui {

class TUserNewInfo;

// A date field that takes a typed date as well as a picked one: in the
// locale's short form (with the whole year) or as yyyy-MM-dd. A text that is
// no date goes back to the date shown before when the field is left.
class TTypedDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TTypedDateEdit(const QDate& date, QWidget* parent = nullptr);

    // The date typed so far when it is one, else the date shown before.
    QDate date() const;
    void setDate(const QDate& date);
    QLineEdit* Editor() const { return edit_; }
    QToolButton* PickButton() const { return pick_; }

    // The locale's short date form with a four-digit year.
    static QString LocaleFormat(const QLocale& locale);
    // The date typed in one of the forms; an invalid date when none fits.
    static QDate Parse(const QString& text, const QLocale& locale);

private:
    void TakeTyped();
    void Pick();

    QDate date_;
    QLineEdit* edit_ = nullptr;
    QToolButton* pick_ = nullptr;
};

// The first page of the new-user wizard. It shows the login window again
// when the user goes back or leaves.
class TUserNewMain : public TfrmBaseForm {
    Q_OBJECT
public:
    TUserNewMain(QWidget* loginWindow, QWidget* parent = nullptr);

    void SetInfoPage(TUserNewInfo* page) { infoPage_ = page; }

    QRadioButton* RdBtnNewUser = nullptr;
    QToolButton* SpbBack = nullptr;
    QToolButton* SpbNext = nullptr;
    QToolButton* SpbExit = nullptr;

public Q_SLOTS:
    // Escape leaves through the same question as Exit.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Back();
    void Next();

    QPointer<QWidget> login_;
    QPointer<TUserNewInfo> infoPage_;
};

// The user page: the new member's name, e-mail, password and sex.
class TUserNewInfo : public TfrmBaseForm {
    Q_OBJECT
public:
    TUserNewInfo(TUserManager& users, QWidget* loginWindow, TUserNewMain* firstPage,
                 QWidget* parent = nullptr);

    // The OK button: checks the fields and creates the member. False, with
    // the message shown and the focus in the field, when a check fails.
    bool Enter();

    QLineEdit* Edtfirst_name = nullptr;
    QLineEdit* EdtEmail = nullptr;
    QLineEdit* EdtMemberPwd = nullptr;
    QLineEdit* EdtMemberPwd2 = nullptr;
    QComboBox* CbxSex = nullptr;
    TTypedDateEdit* dtpBirthDay = nullptr;
    QToolButton* SpbBack = nullptr;
    QToolButton* SpbEnter = nullptr;
    QToolButton* SpbExit = nullptr;

Q_SIGNALS:
    void MemberCreated(const QString& ecoId);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Back();

    TUserManager& users_;
    QPointer<QWidget> login_;
    QPointer<TUserNewMain> firstPage_;
};

} // namespace tavlo::ui
