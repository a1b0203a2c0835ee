#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/site_categories.h"
#include "core/tavlo_error.h"

#include "support/test_support.h"
#include "support/web_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;

namespace {

const char* const kList = R"([
  {"eco_id": "e-top", "uid": "u-top", "title": "Travel", "description": "Trips",
   "parent_eco_id": "", "parent_uid": ""},
  {"eco_id": "e-sub", "uid": "u-sub", "title": "Asia", "description": "",
   "parent_eco_id": "e-top", "parent_uid": "u-top"},
  {"eco_id": "e-none", "title": "No uid, passed over"}
])";

class SiteCategories : public test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        factory.SetConnection(connection.get());
        ASSERT_TRUE(site.isValid());
        web = std::make_unique<test::LocalWebServer>(site.path());
        ASSERT_TRUE(web->Started()) << web->Error();
        account.SetFactory(&factory);
        account.BlogLink = web->Url(QStringLiteral("/blog/"));
        account.BlogServiceType = manager.GetServiceTypes()->front()->ECO_ID;
        account.Member = QStringLiteral("m1");
        account.Save();
    }

    void Serve(const QByteArray& answer) {
        test::WriteFile(site.filePath(QStringLiteral("dataapi/category.aspx")), answer);
    }
    int Sync() {
        return StoreSiteCategories(factory, manager, account,
                                   FetchSiteCategories(SiteCategoriesUrl(account), 10000));
    }
    QString Rows() {
        return Text(QStringLiteral(
            "select group_concat(ECO_ID || '|' || UniqueID || '|' || Title || '|' || Parent || '|'"
            " || FORMYTAVLO || '|' || (BlogServiceHost <> ''), ';') from (select * from"
            " SubjectCategory where BlogServiceHost <> '' order by Title)"));
    }

    TPersistFactory factory;
    TBlogServiceManager manager{&factory};
    QTemporaryDir site;
    std::unique_ptr<test::LocalWebServer> web;
    TBlogServiceAccount account;
};

} // namespace

TEST_F(SiteCategories, TheListIsAskedAtTheHostOfTheBlog) {
    EXPECT_EQ(SiteCategoriesUrl(account).toString(),
              web->Base() + QStringLiteral("/dataapi/category.aspx?type=site&a=list"));
    TBlogServiceAccount bare;
    bare.BlogLink = QStringLiteral("blog.example.org/ann/");
    EXPECT_EQ(SiteCategoriesUrl(bare).toString(),
              QStringLiteral("http://blog.example.org/dataapi/category.aspx?type=site&a=list"));
    bare.BlogLink = QString();
    EXPECT_TRUE(SiteCategoriesUrl(bare).isEmpty());
}

TEST_F(SiteCategories, TwoSyncsMakeTheCategoriesOnceAndThenUpdateThem) {
    Serve(kList);
    EXPECT_EQ(Sync(), 2);
    const QString first = Rows();
    EXPECT_EQ(first, QStringLiteral("e-sub|u-sub|Asia|e-top|1|1;e-top|u-top|Travel||1|1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);

    QByteArray renamed = kList;
    renamed.replace("\"Asia\"", "\"East Asia\"").replace("\"e-sub\"", "\"e-other\"");
    Serve(renamed);
    EXPECT_EQ(Sync(), 2);
    // Updated in place: the stored ECO_ID stays, the host row too.
    EXPECT_EQ(Rows(), QStringLiteral("e-sub|u-sub|East Asia|e-top|1|1;e-top|u-top|Travel||1|1"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 1);
}

TEST_F(SiteCategories, AnAnswerThatIsNoListOrAFailedRequestStoresNothing) {
    for (const QByteArray& answer :
         {QByteArray("{\"uid\": \"u\"}"), QByteArray("not json"), QByteArray("")}) {
        Serve(answer);
        EXPECT_EQ(Sync(), -1) << answer.toStdString();
    }
    QFile::remove(site.filePath(QStringLiteral("dataapi/category.aspx")));
    EXPECT_THROW(Sync(), ETavloError);
    EXPECT_EQ(Rows(), QString());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BlogServiceHost")), 0);
}
