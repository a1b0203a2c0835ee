/*
 * Tests how blog account passwords move out of the UserPassword column of BlogServiceAccount into
 * a secret store, and how the program then reads and writes them through it. Each test starts from
 * one member with two accounts. The program store is cleared in both SetUp and TearDown, so no
 * store carries over between tests. The helpers save through the model, read the raw column and
 * reload by id, so each check can compare what the database holds with what the program sees.
 */
#include "blog/blog_service.h"
#include "core/secret_store.h"
#include "core/sql_text.h"
#include "services/blog_secrets.h"
#include "services/tavlo_application.h"
#include "users/user_manager.h"

#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

// A data home with one member (whose first account copies the template's
// clear password) and a second account of hers; no secret store until a
// test installs its fake.
class BlogSecrets : public ::testing::Test {
protected:
    // The store is cleared before Initialise and the member is created, so both accounts are
    // written with clear passwords into the column, which the first test relies on.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetProgramSecretStore(nullptr);
        app = std::make_unique<TavloApplication>(dir.path() + QLatin1Char('/'));
        app->Initialise();
        ASSERT_TRUE(app->HasConnection());
        TUserCheck check;
        member = app->UserManager()->CreateMember({QStringLiteral("Ann"), QStringLiteral("a@b.c"),
                                                   QStringLiteral("pw"), QStringLiteral("pw"),
                                                   QStringLiteral("female")},
                                                  &check);
        ASSERT_TRUE(member) << check.message.toStdString();
        second = Save(QString(), QStringLiteral("s3cret 'two'"));
    }
    void TearDown() override { SetProgramSecretStore(nullptr); }

    TSQLiteDatabase& Db() { return app->Factory()->Database(); }
    // Saves an account of the member (a new one when id is empty); its id.
    QString Save(const QString& id, const QString& password) {
        // An empty id builds a new account; any other id loads the existing one through the
        // persist class, so Save updates that row instead of adding one.
        std::unique_ptr<TBlogServiceAccount> account =
            id.isEmpty() ? std::make_unique<TBlogServiceAccount>()
                         : TBlogServiceAccountPersist(app->Factory()->Connection()).ByEcoID(id);
        account->SetFactory(app->Factory());
        account->AccountName = QStringLiteral("Second");
        account->Member = member->ECO_ID;
        account->UserPassword = password;
        account->Save();
        return account->ECO_ID;
    }
    // Reads the raw column text without going through any store; the id is quoted with SqlQuote
    // before it goes into the SQL.
    QString Column(const QString& id) {
        return test::TextOf(Db(), QStringLiteral("select UserPassword from BlogServiceAccount "
                                                 "where ECO_ID = %1")
                                      .arg(SqlQuote(id)));
    }
    // Loads through the persist class, so the result comes from the store whenever one is
    // installed.
    QString Loaded(const QString& id) {
        return TBlogServiceAccountPersist(app->Factory()->Connection()).ByEcoID(id)->UserPassword;
    }
    // The member's account that is not the second one, which is the account made along with the
    // member.
    QString FirstAccount() {
        return test::TextOf(Db(), QStringLiteral("select ECO_ID from BlogServiceAccount where "
                                                 "Member = %1 and ECO_ID <> %2")
                                      .arg(SqlQuote(member->ECO_ID), SqlQuote(second)));
    }
    // The row with an empty Member, whose password each new member's first account copies.
    QString Template() {
        return test::TextOf(Db(), QStringLiteral("select UserPassword from BlogServiceAccount "
                                                 "where Member = ''"));
    }

    QTemporaryDir dir;
    std::unique_ptr<TavloApplication> app;
    std::unique_ptr<TMember> member;
    QString second;
};

} // namespace

// MoveBlogPasswordsToStore returns how many passwords it moved: 2 for the member's accounts, while
// the template row keeps its own. Each password is kept under BlogPasswordKey of its account id. A
// second call finds the columns empty and moves 0.
TEST_F(BlogSecrets, ClearPasswordsMoveToTheStoreAtTheFirstStartWithOne) {
    const QString first = FirstAccount();
    const QString shipped = Template();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(Column(first), shipped);
    EXPECT_EQ(Column(second), QStringLiteral("s3cret 'two'"));

    auto store = std::make_shared<TMemorySecretStore>();
    EXPECT_EQ(MoveBlogPasswordsToStore(Db(), *store), 2);
    EXPECT_EQ(Column(first), QString());
    EXPECT_EQ(Column(second), QString());
    EXPECT_EQ(Template(), shipped) << "every new member copies the template's";
    const QHash<QString, QString> kept = store->Contents();
    EXPECT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.value(BlogPasswordKey(second)), QStringLiteral("s3cret 'two'"));
    EXPECT_EQ(kept.value(BlogPasswordKey(first)), shipped);
    EXPECT_EQ(MoveBlogPasswordsToStore(Db(), *store), 0) << "moved once";

    // The program reads and writes them through the store; the column stays empty.
    SetProgramSecretStore(store);
    EXPECT_EQ(Loaded(second), QStringLiteral("s3cret 'two'"));
    // With the store installed, saving a changed password updates the store entry and leaves the
    // column empty.
    Save(second, QStringLiteral("changed"));
    EXPECT_EQ(Column(second), QString());
    EXPECT_EQ(store->Contents().value(BlogPasswordKey(second)), QStringLiteral("changed"));
    EXPECT_EQ(Loaded(second), QStringLiteral("changed"));
    const QString third = Save(QString(), QStringLiteral("new one"));
    EXPECT_EQ(Column(third), QString());
    EXPECT_EQ(Loaded(third), QStringLiteral("new one"));
    // An emptied password leaves nothing behind in the store.
    Save(third, QString());
    // Saving an empty password removes the key from the store instead of storing an empty value.
    EXPECT_FALSE(store->Contents().contains(BlogPasswordKey(third)));
    EXPECT_EQ(Loaded(third), QString());
}

// A store built with false counts as unavailable, so nothing moves. With no store or an
// unavailable one, Save writes the column and Loaded reads it back, and the unavailable store
// never receives an entry.
TEST_F(BlogSecrets, WithoutAStorePasswordsStayInTheColumnAsBefore) {
    auto unavailable = std::make_shared<TMemorySecretStore>(false);
    EXPECT_EQ(MoveBlogPasswordsToStore(Db(), *unavailable), 0);
    for (const std::shared_ptr<ISecretStore>& store :
         {std::shared_ptr<ISecretStore>(), std::shared_ptr<ISecretStore>(unavailable)}) {
        SetProgramSecretStore(store);
        Save(second, QStringLiteral("plain"));
        EXPECT_EQ(Column(second), QStringLiteral("plain"));
        EXPECT_EQ(Loaded(second), QStringLiteral("plain"));
    }
    EXPECT_TRUE(unavailable->Contents().isEmpty());
}
