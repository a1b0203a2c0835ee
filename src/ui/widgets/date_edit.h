#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <optional>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace tavlo::ui {

// A date field that takes what the user types: the locale's short or long
// form ("12/31/27", "12/31/2027") or ISO ("2027-12-31"), and shows the date
// in its display form. A calendar button picks one instead; Up and Down step
// a day, Page Up and Page Down a month. Text that is no date is marked and
// leaves the date as it was, so a form can refuse to save it.
class TDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);
    explicit TDateEdit(const QDate& date, QWidget* parent = nullptr);

    QDate date() const noexcept { return date_; }
    void setDate(const QDate& date);
    // "yyyy-MM-dd" unless set.
    QString displayFormat() const { return format_; }
    void setDisplayFormat(const QString& format);
    void setMinimumDate(const QDate& date) { minimum_ = date; }
    void setMaximumDate(const QDate& date) { maximum_ = date; }

    // False while the typed text is no date (or out of range).
    bool HasValidText() const noexcept { return valid_; }
    // The text as typed.
    QString Text() const;

    // The date a typed text means: ISO, then the locale's short and long forms,
    // with a two- or four-digit year. None for anything else.
    static std::optional<QDate> ParseTyped(const QString& text, const QLocale& locale = QLocale());

    QLineEdit* LineEdit = nullptr;
    QToolButton* BtnCalendar = nullptr;

Q_SIGNALS:
    // The date changed, typed, stepped or picked.
    void dateChanged(const QDate& date);
    // The typed text became a date again, or stopped being one.
    void validityChanged(bool valid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Typed(const QString& text);
    void Finished();
    void Step(int days, int months);
    void ShowCalendar();
    void SetValid(bool valid);
    void Commit(const QDate& date);
    bool InRange(const QDate& date) const;

    QDate date_;
    QString format_ = QStringLiteral("yyyy-MM-dd");
    QDate minimum_ = QDate(100, 1, 1);
    QDate maximum_ = QDate(9999, 12, 31);
    bool valid_ = true;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace tavlo::ui
