/*
 * Implements the blog commands: reading a blog's details from its home page, listing, adding and
 * deleting the member's blog accounts, and publishing an item or a contact. Discovery needs no
 * session; the other commands open one for the member and go through the application's
 * BlogServiceManager. Publish resolves the account, an optional host category and the item, builds
 * a publish thread for it, relays the thread's progress and log signals as rows, and blocks in a
 * local event loop until the thread ends. The thread's Succeeded() then decides the exit code.
 */
#include "cli_families.h"
#include "cli_text.h"

#include "addressbook/adb_manager.h"
#include "addressbook/address_book.h"
#include "blog/blog_discovery.h"
#include "blog/blog_service.h"
#include "blog/blog_service_manager.h"
#include "blog/publish_thread.h"
#include "core/sql_text.h"
#include "managers/micro_manager.h"

#include <QEventLoop>
#include <QHash>

namespace tavlo::cli {

int BlogDiscover(Context& context) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("The blog's home address."));
    // The positional flag lets the URL through option parsing; its count is checked next.
    if (!ParseOptions(context, parser, /*positional=*/true)) {
        return kUsage;
    }
    // Exactly one address: none or two give kUsage.
    if (parser.positionalArguments().size() != 1) {
        context.err << "tavlo-cli blog discover: give the blog's home address" << Qt::endl;
        return kUsage;
    }
    const QString url = parser.positionalArguments().constFirst();
    TBlogDiscovery discovery;
    // A command line that is right but a page that yields nothing ends with kFailed, not kUsage.
    if (!discovery.Discover(url, true)) {
        context.err << "tavlo-cli blog discover: nothing could be read from " << url << Qt::endl;
        return kFailed;
    }
    const TBlogDiscoveryInfo info = discovery.Detect();
    // Every value comes from the web page: one line each, whatever it holds.
    WriteRow(context.out, {QStringLiteral("Title"), info.Title});
    WriteRow(context.out, {QStringLiteral("HomeUrl"), info.HomeUrl});
    WriteRow(context.out, {QStringLiteral("ClientType"), info.ClientType});
    WriteRow(context.out, {QStringLiteral("ApiLink"), info.ApiLink});
    WriteRow(context.out, {QStringLiteral("EngineName"), info.EngineName});
    WriteRow(context.out, {QStringLiteral("FavIconUrl"), info.FavIconUrl});
    WriteRow(context.out, {QStringLiteral("UserId"), info.UserId});
    return kDone;
}

int BlogAccounts(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser);
    if (!session) {
        return session.failure;
    }
    // When no accounts come back (an empty optional), nothing is printed and the command still
    // succeeds.
    const auto accounts = session.app->BlogServiceManager()->GetAccounts(session.member->ECO_ID);
    if (accounts) {
        for (const auto& account : *accounts) {
            // An account without a service type prints an empty last column.
            WriteRow(context.out,
                     {account->AccountName, account->BlogLink, account->ApiUrl, account->UserName,
                      account->ServiceType ? account->ServiceType->Title : QString()});
        }
    }
    return kDone;
}

int BlogAccountAdd(Context& context) {
    QCommandLineParser parser;
    std::optional<QString> blogPassword;
    SessionRequest request;
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "url", "Blog address.", "U");
        AddOption(options, "name", "Account name.", "N");
        AddOption(options, "login", "Login at the blog.", "L");
        AddOption(options, "type", "Service type title.", "TITLE");
        AddOption(options, "api", "XML-RPC endpoint.", "URL");
    };
    // With --password-stdin standard input carries the blog's password, so the
    // member's comes from $TAVLO_PASSWORD.
    request.check = [&](const QCommandLineParser& options) {
        // A missing blog password rejects the command line with kUsage.
        blogPassword = ReadPassword(context, options, "TAVLO_BLOG_PASSWORD");
        return blogPassword ? kDone : kUsage;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    TBlogServiceManager* blogs = session.app->BlogServiceManager();
    TBlogServiceManager::AccountInput input;
    input.blogUrl = parser.value(QStringLiteral("url"));
    input.userName = parser.value(QStringLiteral("login"));
    input.password = *blogPassword;
    input.accountName = parser.value(QStringLiteral("name"));
    input.apiUrl = parser.value(QStringLiteral("api"));
    // The type is matched by title, trimmed and case-insensitively; an unmatched title leaves
    // serviceTypeId unset for CheckAccountInput to judge. A blank --api is filled from the matched
    // type's ApiURL.
    const QString typeTitle = parser.value(QStringLiteral("type")).trimmed();
    if (auto types = blogs->GetServiceTypes()) {
        for (const auto& type : *types) {
            if (type->Title.compare(typeTitle, Qt::CaseInsensitive) == 0) {
                input.serviceTypeId = type->ECO_ID;
                if (input.apiUrl.trimmed().isEmpty()) {
                    input.apiUrl = type->ApiURL;
                }
            }
        }
    }
    // CheckAccountInput returns an empty text when the input is acceptable and the reason
    // otherwise, which is printed.
    const QString problem = TBlogServiceManager::CheckAccountInput(input);
    if (!problem.isEmpty()) {
        context.err << "tavlo-cli blog account add: " << problem << Qt::endl;
        return kFailed;
    }
    auto account = blogs->AddAccount(session.member->ECO_ID, input);
    // The new account's UniqueID is the only output, so a script can capture it.
    context.out << account->UniqueID << '\n';
    return kDone;
}

int BlogAccountDelete(Context& context) {
    QCommandLineParser parser;
    const Session session = OpenSession(context, parser, [](QCommandLineParser& options) {
        AddOption(options, "name", "Account name.", "N");
    });
    if (!session) {
        return session.failure;
    }
    const auto name = Required(context, parser, QStringLiteral("name"));
    if (!name) {
        return kUsage;
    }
    TBlogServiceManager* blogs = session.app->BlogServiceManager();
    // Accounts are looked up by name among this member's accounts only.
    auto account = blogs->FindAccountByName(session.member->ECO_ID, *name);
    if (!account) {
        context.err << "tavlo-cli blog account delete: unknown account '" << *name << "'"
                    << Qt::endl;
        return kFailed;
    }
    // The demo account is refused; the message text goes through Qt's translation under the
    // TframeBlogAccts context.
    if (blogs->IsDemoAccount(*account)) {
        context.err << "tavlo-cli blog account delete: "
                    << QCoreApplication::translate("TframeBlogAccts",
                                                   "can not delete demo account.")
                    << Qt::endl;
        return kFailed;
    }
    account->Delete();
    return kDone;
}

int Publish(Context& context) {
    QCommandLineParser parser;
    // Maps the positional word to the node kind passed to FindContent or to the contact branch.
    const QHash<QString, int> kinds = {
        {QStringLiteral("note"), nkNote},   {QStringLiteral("document"), nkDocument},
        {QStringLiteral("photo"), nkPhoto}, {QStringLiteral("audio"), nkAudio},
        {QStringLiteral("video"), nkVideo}, {QStringLiteral("flash"), nkFlash},
        {QStringLiteral("clip"), nkClip},   {QStringLiteral("contact"), nkContact}};
    std::optional<QString> id;
    std::optional<QString> accountName;
    SessionRequest request{.positional = true};
    request.options = [](QCommandLineParser& options) {
        AddOption(options, "id", "UniqueID of the item.", "UNIQUEID");
        AddOption(options, "account", "Account name.", "NAME");
        AddOption(options, "category", "Host category UniqueID.", "UID");
        options.addPositionalArgument(
            QStringLiteral("kind"),
            QStringLiteral("note, document, photo, audio, video, flash, clip or contact"));
    };
    // Validates the kind first, then requires --id; --account is asked only when --id was found,
    // so a command missing both gets one message.
    request.check = [&](const QCommandLineParser& options) {
        const QStringList what = options.positionalArguments();
        if (what.size() != 1 || !kinds.contains(what.constFirst())) {
            context.err
                << "tavlo-cli publish: say what to publish: note, document, photo, audio, video, "
                   "flash, clip or contact"
                << Qt::endl;
            return kUsage;
        }
        id = Required(context, options, QStringLiteral("id"));
        accountName = id ? Required(context, options, QStringLiteral("account")) : std::nullopt;
        return id && accountName ? kDone : kUsage;
    };
    const Session session = OpenSession(context, parser, request);
    if (!session) {
        return session.failure;
    }
    const QStringList what = parser.positionalArguments();
    TavloApplication& app = *session.app;
    const QString owner = session.member->ECO_ID;
    auto account = app.BlogServiceManager()->FindAccountByName(owner, *accountName);
    if (!account) {
        context.err << "tavlo-cli publish: unknown account '" << *accountName << "'" << Qt::endl;
        return kFailed;
    }
    // Stays null without --category; an unknown category UniqueID ends the command before anything
    // is published.
    std::unique_ptr<TSubjectCategory> hostCategory;
    if (parser.isSet(QStringLiteral("category"))) {
        TCategoryFindCriteria criteria;
        criteria.uniqueId = parser.value(QStringLiteral("category"));
        hostCategory = app.SubjectCategoryManager()->FindCategory(criteria);
        if (!hostCategory) {
            context.err << "tavlo-cli publish: unknown category '"
                        << parser.value(QStringLiteral("category")) << "'" << Qt::endl;
            return kFailed;
        }
    }
    // The writer, item, contact and thread live on this stack frame; the wait below keeps them
    // alive until the thread has finished.
    TTransferLogWriter writer(*app.Factory());
    std::unique_ptr<TBlogPublishThread> thread;
    std::unique_ptr<TMicroContent> item;
    std::unique_ptr<TContact> contact;
    const int kind = kinds.value(what.constFirst());
    if (kind == nkContact) {
        // A contact is found in the address book and published by its own thread type.
        contact = app.AdbManager()->FindContact({.ownerId = owner, .uniqueId = *id});
        if (contact) {
            thread = std::make_unique<TContactPublishThread>(app.PublishSource(), writer, *contact,
                                                             *account);
        }
    } else {
        item = app.MicroManager()->FindContent(kind, {.ownerId = owner, .uniqueId = *id});
        // Clips are kept in their own table.
        if (kind == nkClip && item == nullptr) {
            auto clip = TClipPersist(app.Factory()->Connection())
                            .Find(TSqlCriteria()
                                      .Equals(QStringLiteral("UniqueID"), *id)
                                      .Equals(QStringLiteral("Owner"), owner)
                                      .Text());
            if (clip) {
                // Before it joins the common path, the clip loaded straight from its table is
                // given the application's factory.
                clip->SetFactory(app.Factory());
                item = std::move(clip);
            }
        }
        // For the clip kind the found item must also have content type mtClip; otherwise no thread
        // is made and the "no clip with the id" message follows.
        if (item && (kind != nkClip || item->ContentType() == mtClip)) {
            thread = CreatePublishThread(app.PublishSource(), writer, *item, *account,
                                         hostCategory.get());
        }
    }
    // No thread covers both a missing item and an item of the wrong type, so both get the same
    // message.
    if (!thread) {
        context.err << "tavlo-cli publish: no " << what.constFirst() << " with the id " << *id
                    << Qt::endl;
        return kFailed;
    }
    QObject::connect(
        thread.get(), &TBlogPublishThread::ProgressChanged,
        [&context](int percent, const QString& text) {
            WriteRow(context.out, {QStringLiteral("progress"), QString::number(percent), text});
            // Flushed after each row so progress shows while the publish is still running.
            context.out.flush();
        });
    QObject::connect(
        thread.get(), &TBlogPublishThread::LogLine, [&context](bool error, const QString& line) {
            // Errors on standard error, where a script looks for them.
            QTextStream& stream = error ? context.err : context.out;
            WriteRow(stream, {error ? QStringLiteral("error") : QStringLiteral("info"), line});
            stream.flush();
        });
    QEventLoop loop;
    // The local event loop runs until the thread's finished signal quits it; wait() then makes
    // sure the thread has fully stopped before its state is read.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return thread->Succeeded() ? kDone : kFailed;
}

} // namespace tavlo::cli
