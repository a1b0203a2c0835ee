#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace tavlo::ui {

// One captioned group of tool buttons on a ribbon page.
class TRibbonGroup : public QWidget {
    Q_OBJECT
public:
    explicit TRibbonGroup(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const;
    // A large button that triggers the action and follows its state.
    QToolButton* AddAction(QAction* action);
    QList<QAction*> Actions() const;

private:
    QLabel* caption_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QList<QAction*> actions_;
};

// Where the ribbon's pages stand: as tall as the page, as narrow as the
// window needs, scrolling sideways when the page is wider.
class TRibbonPageArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    int MinimumSizeHintWidth() const;
    int PageHeight() const;
};

// A small ribbon: an application menu button, a row of tabs, and below them
// the current tab's page of groups. The help button folds the pages away.
class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);

    // The index of the new tab.
    int AddTab(const QString& caption);
    // A new group at the right end of the tab's page.
    TRibbonGroup* AddGroup(int tab, const QString& caption);

    int TabCount() const;
    QStringList TabCaptions() const;
    QList<TRibbonGroup*> Groups(int tab) const;
    int CurrentTab() const;

    QMenu* ApplicationMenu() const noexcept { return applicationMenu_; }
    QToolButton* ApplicationButton() const noexcept { return applicationButton_; }
    QToolButton* HelpButton() const noexcept { return helpButton_; }
    QTabBar* Tabs() const noexcept { return tabs_; }
    QScrollArea* PageArea() const noexcept { return pageArea_; }

    // Minimised: only the tab row shows.
    bool IsMinimised() const;
    // A widget at the right end of the tab row, seen on every page.
    void SetCornerWidget(QWidget* widget);

public Q_SLOTS:
    void SetCurrentTab(int tab);
    void SetMinimised(bool minimised);

Q_SIGNALS:
    // The user or the program changed the tab.
    void CurrentTabChanged(int tab);

private:
    void FitPages();

    QToolButton* applicationButton_ = nullptr;
    QMenu* applicationMenu_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QHBoxLayout* tabRow_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    TRibbonPageArea* pageArea_ = nullptr;
};

} // namespace tavlo::ui
