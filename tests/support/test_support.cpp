/*
 * Shared helpers for the tests. A fixture creates a database file in its temporary folder and
 * opens a connection to it, and small readers return the first value of a query or the text of its
 * query plan. File helpers write and read bytes, and MakePdf builds a minimal one-page PDF. The
 * readers run SQL through GetTable and read the row it returns.
 */
#include "test_support.h"

#include "core/database_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlo::test {

// The database file is created at appdata/tavlo.s3db under the fixture folder before the
// connection opens it.
void DatabaseFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    const QString path = Path(QStringLiteral("appdata/tavlo.s3db"));
    CreateDatabaseFile(path);
    connection = std::make_unique<TSqliteDMConnect>();
    connection->SetConnectionString(path);
    connection->Open();
}

// Replaces the OnQuery hook so each later statement appends its SQL. The list is returned by
// reference, so a test sees it grow.
QStringList& DatabaseFixture::RecordStatements() {
    Db().OnQuery = [this](const QString& sql) { statements.append(sql); };
    return statements;
}

// CountOf and TextOf read the first column of the row GetTable is on, which is the first row of
// the result.
qint64 CountOf(TSQLiteDatabase& db, const QString& sql) {
    return db.GetTable(sql.toUtf8())->ValueAsInteger(0);
}

QString TextOf(TSQLiteDatabase& db, const QString& sql) {
    return db.GetTable(sql.toUtf8())->ValueAsText(0);
}

// Prefixes EXPLAIN QUERY PLAN and takes the last column of each row as its detail text, one line
// per plan row.
QString QueryPlanOf(TSQLiteDatabase& db, const QString& sql) {
    QString plan;
    const auto rows = db.GetTable(QByteArray("EXPLAIN QUERY PLAN ") + sql.toUtf8());
    for (int r = 0; r < rows->RowCount(); ++r) {
        rows->MoveTo(r);
        plan += rows->ValueAsText(rows->ColumnCount() - 1) + QLatin1Char('\n');
    }
    return plan;
}

QStringList Strings(const QByteArrayList& texts) {
    QStringList strings;
    strings.reserve(texts.size());
    for (const QByteArray& text : texts) {
        strings.append(QString::fromUtf8(text));
    }
    return strings;
}

// Parent folders are created first. The ASSERT in this void helper only returns from the helper,
// so the calling test keeps running.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Builds five objects: catalog, page tree, page, content stream and Helvetica font, numbered from
// 1 in list order. /Length is taken from the stream's byte count. Each object's offset is recorded
// before it is appended, so its xref entry points at its "N 0 obj" line.
QByteArray MakePdf(const QByteArray& line) {
    const QByteArray stream = "BT /F1 18 Tf 20 80 Td (" + line + ") Tj ET";
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 144] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream +
            "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The xref table's own offset is taken before the table is written, so startxref points at its
    // first byte. The table and /Size both count 6 entries: 5 objects plus the free entry 0.
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace tavlo::test
