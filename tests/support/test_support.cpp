#include "test_support.h"

#include "core/database_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlo::test {

void DatabaseFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    const QString path = Path(QStringLiteral("appdata/tavlo.s3db"));
    CreateDatabaseFile(path);
    connection = std::make_unique<TSqliteDMConnect>();
    connection->SetConnectionString(path);
    connection->Open();
}

QStringList& DatabaseFixture::RecordStatements() {
    Db().OnQuery = [this](const QString& sql) { statements.append(sql); };
    return statements;
}

qint64 CountOf(TSQLiteDatabase& db, const QString& sql) {
    return db.GetTable(sql.toUtf8())->ValueAsInteger(0);
}

QString TextOf(TSQLiteDatabase& db, const QString& sql) {
    return db.GetTable(sql.toUtf8())->ValueAsText(0);
}

QStringList Strings(const QByteArrayList& texts) {
    QStringList strings;
    strings.reserve(texts.size());
    for (const QByteArray& text : texts) {
        strings.append(QString::fromUtf8(text));
    }
    return strings;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace tavlo::test
