/*
 * A date field made of a line edit and a calendar button. Each user edit goes through Typed to
 * ParseTyped and InRange: a date in range is committed, anything else only tints the text and
 * leaves date_ as it was. Commit emits dateChanged only for a different date, and SetValid emits
 * validityChanged only when validity flips. Arrow keys, Page keys and the calendar all end in
 * setDate, which rewrites the text and clears the tint; Finished rewrites valid text in the
 * display form when editing ends.
 */
#include "date_edit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace tavlo::ui {

namespace {

// A two-digit year means the one within fifty years from now.
QDate WithCenturyNear(const QDate& date) {
    const int now = QDate::currentDate().year();
    // Example with the current year 2025: a typed "27" is read as 1927, and 2000 + 27 gives 2027;
    // a typed "80" gives 2080, more than 2075, so 1980.
    int year = (now / 100) * 100 + date.year() % 100;
    if (year > now + 50) {
        year -= 100;
    } else if (year < now - 50) {
        year += 100;
    }
    return QDate(year, date.month(), date.day());
}

// The forms a locale format is typed in: as it is, with single-digit day and
// month allowed, and with a four-digit year where it has two.
struct TForm {
    QString format;
    bool twoDigitYear;
};

QList<TForm> FormsOf(const QString& format) {
    // The lookarounds keep "ddd" and "MMM" (day and month names) as they are; only an exact pair
    // is loosened.
    static const QRegularExpression day(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression month(QStringLiteral("(?<!M)MM(?!M)"));
    QString loose = format;
    loose.replace(day, QStringLiteral("d")).replace(month, QStringLiteral("M"));
    const bool twoDigit =
        format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
    QList<TForm> forms;
    if (twoDigit) {
        QString four = loose;
        four.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        // For "MM/dd/yy" the forms are "M/d/yyyy", then "M/d/yy", then "MM/dd/yy"; the four-digit
        // form is tried first so a written-out year is read whole.
        forms.append({four, false});
    }
    forms.append({loose, twoDigit});
    // Only added when loosening changed something, so no form is tried twice.
    if (loose != format) {
        forms.append({format, twoDigit});
    }
    return forms;
}

} // namespace

TDateEdit::TDateEdit(QWidget* parent)
    : QWidget(parent) {
    Build();
}

TDateEdit::TDateEdit(const QDate& date, QWidget* parent)
    : QWidget(parent)
    , date_(date) {
    Build();
}

void TDateEdit::Build() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    LineEdit = new QLineEdit(this);
    LineEdit->setObjectName(QStringLiteral("DateText"));
    // December 31 has a two-digit month and day, so the tool tip shows each form at its widest.
    const QDate example(QDate::currentDate().year(), 12, 31);
    LineEdit->setToolTip(
        tr("Type a date as %1 or %2")
            .arg(example.toString(Qt::ISODate), QLocale().toString(example, QLocale::ShortFormat)));
    // Room for the display form and a little more, whatever is typed.
    LineEdit->setMinimumWidth(
        LineEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
    LineEdit->setMaximumWidth(LineEdit->minimumWidth() * 2);
    LineEdit->installEventFilter(this);
    layout->addWidget(LineEdit, 1);
    BtnCalendar = new QToolButton(this);
    BtnCalendar->setObjectName(QStringLiteral("BtnCalendar"));
    BtnCalendar->setArrowType(Qt::DownArrow);
    BtnCalendar->setToolTip(tr("Pick a date"));
    // Tab passes over the button and stays with the text.
    BtnCalendar->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(BtnCalendar);
    setFocusProxy(LineEdit);
    setFocusPolicy(Qt::StrongFocus);
    // A missing or invalid date starts as today, so date_ is always a valid date.
    if (!date_.isValid()) {
        date_ = QDate::currentDate();
    }
    LineEdit->setText(date_.toString(format_));
    connect(LineEdit, &QLineEdit::textEdited, this, &TDateEdit::Typed);
    connect(LineEdit, &QLineEdit::editingFinished, this, &TDateEdit::Finished);
    connect(BtnCalendar, &QToolButton::clicked, this, &TDateEdit::ShowCalendar);
}

QString TDateEdit::Text() const {
    return LineEdit->text();
}

void TDateEdit::setDate(const QDate& date) {
    if (!date.isValid()) {
        return;
    }
    // setText does not emit textEdited, so Typed is not run again here.
    LineEdit->setText(date.toString(format_));
    SetValid(true);
    Commit(date);
}

void TDateEdit::setDisplayFormat(const QString& format) {
    format_ = format;
    // Invalid text is left as typed, so the user still sees what was wrong.
    if (valid_) {
        LineEdit->setText(date_.toString(format_));
    }
}

bool TDateEdit::InRange(const QDate& date) const {
    return date.isValid() && date >= minimum_ && date <= maximum_;
}

void TDateEdit::Commit(const QDate& date) {
    if (date == date_) {
        return;
    }
    date_ = date;
    Q_EMIT dateChanged(date_);
}

void TDateEdit::SetValid(bool valid) {
    if (valid == valid_) {
        return;
    }
    valid_ = valid;
    QPalette colours; // the inherited ones
    if (!valid) {
        colours = LineEdit->palette();
        colours.setColor(QPalette::Base, QColor(255, 220, 220));
        colours.setColor(QPalette::Text, QColor(120, 0, 0));
    }
    LineEdit->setPalette(colours);
    Q_EMIT validityChanged(valid_);
}

void TDateEdit::Typed(const QString& text) {
    const auto typed = ParseTyped(text);
    // Text outside the minimum and maximum counts as no date, though it parses.
    const bool ok = typed && InRange(*typed);
    SetValid(ok);
    if (ok) {
        Commit(*typed);
    }
}

void TDateEdit::Finished() {
    if (valid_) {
        // On leaving the field, valid text such as "1/5/27" is shown again as "2027-01-05";
        // invalid text stays.
        LineEdit->setText(date_.toString(format_));
    }
}

void TDateEdit::Step(int days, int months) {
    // addMonths keeps within the month, so January 31 plus one month gives the last day of
    // February; a step past the range does nothing.
    const QDate stepped = date_.addMonths(months).addDays(days);
    if (InRange(stepped)) {
        setDate(stepped);
    }
}

void TDateEdit::ShowCalendar() {
    if (calendar_ == nullptr) {
        // Made on first use and kept; as a popup it closes when clicked outside.
        calendar_ = new QCalendarWidget(this);
        calendar_->setObjectName(QStringLiteral("DateCalendar"));
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& picked) {
            calendar_->hide();
            setDate(picked);
            LineEdit->setFocus();
        });
    }
    // Range and selection are set on each opening, since either may have changed since the last
    // one.
    calendar_->setDateRange(minimum_, maximum_);
    calendar_->setSelectedDate(date_);
    calendar_->adjustSize();
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

bool TDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LineEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
            Step(1, 0);
            return true;
        case Qt::Key_Down:
            // Alt+Down opens the calendar, as in a combo box; plain Down steps back a day.
            if ((key->modifiers() & Qt::AltModifier) != 0) {
                ShowCalendar();
            } else {
                Step(-1, 0);
            }
            return true;
        case Qt::Key_PageUp:
            Step(0, 1);
            return true;
        case Qt::Key_PageDown:
            Step(0, -1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<QDate> TDateEdit::ParseTyped(const QString& text, const QLocale& locale) {
    // simplified trims the text and joins inner runs of spaces into one, so " 2027 - 12 - 31 " is
    // not the same as "2027-12-31" but surrounding spaces are ignored.
    const QString typed = text.simplified();
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    // A four-digit year is written out: "27" is never the year 27.
    const auto wholeYear = [](const QDate& date) {
        return date.isValid() && date.year() >= 1000 ? std::optional(date) : std::nullopt;
    };
    if (const auto iso = wholeYear(QDate::fromString(typed, QStringLiteral("yyyy-M-d")))) {
        return iso;
    }
    // The short format goes first, so when both forms read a text the short one decides; the first
    // form that gives a date is the answer.
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        for (const TForm& form : FormsOf(locale.dateFormat(type))) {
            const QDate date = locale.toDate(typed, form.format);
            if (!date.isValid()) {
                continue;
            }
            if (form.twoDigitYear) {
                return WithCenturyNear(date);
            }
            if (const auto whole = wholeYear(date)) {
                return whole;
            }
        }
    }
    return std::nullopt;
}

} // namespace tavlo::ui
