#pragma once

#include <QString>
#include <QUrl>

// The maker's names and addresses, shown by the about box, the update window,
// the error report and the Help commands.
namespace tavlo::product {

inline QString CompanyName() {
    return QStringLiteral("Tavlo Software");
}

inline QUrl HomePage() {
    return QUrl(QStringLiteral("https://tavlo.app/"));
}

inline QUrl SupportPage() {
    return QUrl(QStringLiteral("https://tavlo.app/support/"));
}

inline QString SupportAddress() {
    return QStringLiteral("support@tavlo.app");
}

} // namespace tavlo::product
