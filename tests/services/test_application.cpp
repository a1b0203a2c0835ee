/*
 * Runs TavloApplication against a fresh temporary data home for each test. The tests check that
 * its services are made once, that Initialise opens the storage only once, and that an unusable
 * home is reported rather than fatal. They also cover how language identifiers map to and from
 * locales, and how NextMemberNo counts in SystemOption. ScopedEnv sets a variable the constructor
 * reads and puts it back afterwards.
 */
#include "core/language.h"
#include "core/tavlo_error.h"
#include "model/tavlo_object.h"
#include "services/tavlo_application.h"

#include "support/test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// Every test gets its own temporary folder; Home ends in '/' because the tests append file names
// straight onto it.
class Application : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Home() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
};

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value and whether the variable was set are read before it is overwritten, so the
    // destructor can tell an unset variable from an empty one.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name)
        , old_(qgetenv(name))
        , had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    // Puts back the earlier value, or removes a variable that did not exist before.
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name passed in must outlive this object; the tests pass
    // string literals.
    const char* name_;
    QByteArray old_;
    bool had_;
};

} // namespace

// Each service accessor must return the same pointer on every call. A second Initialise keeps the
// same connection and database object, and the first one creates tavlo.config and
// appdata/tavlo.s3db under the home.
TEST_F(Application, InitialiseOpensTheStorageOnceAndKeepsItsServices) {
    TavloApplication app(Home());
    EXPECT_EQ(app.ApplicationTitle, QStringLiteral("Tavlo Desktop"));
    EXPECT_EQ(app.Factory(), app.Factory());
    EXPECT_EQ(app.ConnectionManager(), app.ConnectionManager());
    EXPECT_EQ(app.Logger(), app.Logger());
    EXPECT_EQ(app.MicroManager(), app.MicroManager());
    EXPECT_EQ(app.TagManager(), app.TagManager());
    EXPECT_EQ(app.SubjectCategoryManager(), app.SubjectCategoryManager());
    EXPECT_EQ(app.LatestManager(), app.LatestManager());
    EXPECT_EQ(app.DataManager(), app.DataManager());
    EXPECT_EQ(app.Settings()->ProxyHTTPPort, QStringLiteral("8080"));

    app.Initialise();
    ASSERT_TRUE(app.HasConnection()) << app.InitialiseError().toStdString();
    TSqliteDMConnect* first = app.Factory()->Connection();
    TSQLiteDatabase* database = &first->Database();
    app.Initialise();
    EXPECT_EQ(app.Factory()->Connection(), first);
    EXPECT_EQ(&app.Factory()->Connection()->Database(), database);
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("tavlo.config")));
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("appdata/tavlo.s3db")));
    app.Shutdown();
    EXPECT_TRUE(app.HasConnection()); // the connection lives until the process ends
}

// A plain file sits where the data home folder should be. Initialise then leaves no connection and
// a non-empty message, and a call that needs the database throws ETavloError.
TEST_F(Application, AnUnusableDataHomeIsReportedNotFatal) {
    test::WriteFile(dir.filePath(QStringLiteral("file")), "not a folder");
    TavloApplication app(dir.filePath(QStringLiteral("file")));
    app.Initialise();
    EXPECT_FALSE(app.HasConnection());
    EXPECT_FALSE(app.InitialiseError().isEmpty());
    EXPECT_THROW(app.NextMemberNo(), ETavloError);
}

// German in Luxembourg gives 0x0407, the same as Germany, and the C locale gives 0x0409. With
// TAVLO_LANGID set, the constructor takes the language from the low byte and the sub-language from
// the high byte of the hex text, so "040C" gives 12 and 4.
TEST_F(Application, LanguageIdentifierGivesLanguageAndSubLanguage) {
    EXPECT_EQ(LanguageIdOf(QLocale(QLocale::Chinese, QLocale::China)), 0x0804);
    EXPECT_EQ(LanguageIdOf(QLocale(QLocale::Chinese, QLocale::Taiwan)), 0x0404);
    EXPECT_EQ(LanguageIdOf(QLocale(QLocale::English, QLocale::UnitedStates)), 0x0409);
    EXPECT_EQ(LanguageIdOf(QLocale(QLocale::French, QLocale::France)), 0x040C);
    EXPECT_EQ(LanguageIdOf(QLocale(QLocale::German, QLocale::Luxembourg)), 0x0407);
    EXPECT_EQ(LanguageIdOf(QLocale::c()), 0x0409);

    const struct {
        const char* id;
        int language;
        int sub;
    } cases[] = {{"0804", 4, 8}, {"0409", 9, 4}, {"040C", 12, 4}};
    // The ScopedEnv lives inside the loop, so each application sees only its own case and the
    // variable is restored after every pass.
    for (const auto& c : cases) {
        ScopedEnv env("TAVLO_LANGID", c.id);
        TavloApplication app(Home());
        EXPECT_EQ(app.SystemLanguage, c.language) << c.id;
        EXPECT_EQ(app.SystemSubLanguage, c.sub) << c.id;
    }
}

TEST_F(Application, LanguageIdentifierGivesBackItsLocale) {
    const struct {
        int id;
        QLocale::Language language;
        QLocale::Territory territory;
    } cases[] = {
        {0x0804, QLocale::Chinese, QLocale::China},
        {0x0404, QLocale::Chinese, QLocale::Taiwan},
        {0x0409, QLocale::English, QLocale::UnitedStates},
        {0x0809, QLocale::English, QLocale::UnitedKingdom},
        {0x040C, QLocale::French, QLocale::France},
        // Unknown sub-language: the language's own default territory.
        {0x1C07, QLocale::German, QLocale::Germany},
        // Unknown language: English.
        {0x0456, QLocale::English, QLocale::UnitedStates},
    };
    for (const auto& c : cases) {
        const QLocale locale = LocaleOfLanguageId(c.id);
        // std::hex prints a failing id in the same form as the table.
        EXPECT_EQ(locale.language(), c.language) << std::hex << c.id;
        EXPECT_EQ(locale.territory(), c.territory) << std::hex << c.id;
    }
}

// A fresh database starts counting at 1001, and each call returns the stored number and writes
// back the next one. After 1003 is returned the row holds 1004. Its SITENAME and INVITEUSER are
// kept, and the second row inserted with 5000 is never used.
TEST_F(Application, NextMemberNoCountsInTheFirstSystemOptionRow) {
    TavloApplication app(Home());
    app.Initialise();
    ASSERT_TRUE(app.HasConnection());
    EXPECT_EQ(app.NextMemberNo(), QStringLiteral("1001"));
    EXPECT_EQ(app.NextMemberNo(), QStringLiteral("1002"));

    DbConnectionManager* db = app.ConnectionManager();
    // Other columns of the row survive the count.
    db->Execute(QStringLiteral("update SystemOption set SITENAME = 'Mine', INVITEUSER = '1'"));
    db->Execute(QStringLiteral(
        "insert into SystemOption (ECO_ID, UniqueID, NEXTMEMBERNO) values ('z', 'z', '5000')"));
    EXPECT_EQ(app.NextMemberNo(), QStringLiteral("1003"));
    auto row = db->OpenQuery(QStringLiteral(
        "select SITENAME, INVITEUSER from SystemOption where NEXTMEMBERNO = '1004'"));
    ASSERT_EQ(row->RowCount(), 1);
    EXPECT_EQ(row->ValueAsText(0), QStringLiteral("Mine"));
    EXPECT_EQ(row->ValueAsInteger(1), 1);

    // A count that is not a number throws EConvertError and must leave no transaction open behind
    // it.
    db->Execute(QStringLiteral("update SystemOption set NEXTMEMBERNO = 'abc'"));
    EXPECT_THROW(app.NextMemberNo(), EConvertError);
    EXPECT_FALSE(app.Factory()->Connection()->Database().IsTransactionOpen());

    // With no SystemOption row the count comes from CurrentMemberNo, so 1005 gives 1006 and no row
    // is inserted. When CurrentMemberNo is empty as well, the call throws EConvertError.
    db->Execute(QStringLiteral("delete from SystemOption"));
    app.CurrentMemberNo = QStringLiteral("1005");
    EXPECT_EQ(app.NextMemberNo(), QStringLiteral("1006"));
    EXPECT_EQ(db->OpenQuery(QStringLiteral("select count(*) from SystemOption"))->ValueAsInteger(0),
              0);
    app.CurrentMemberNo.clear();
    EXPECT_THROW(app.NextMemberNo(), EConvertError);
}
