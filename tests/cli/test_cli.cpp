/*
 * Runs the built tavlo-cli as a child process on throwaway data homes and checks its exit codes,
 * standard output and standard error, along with the database rows and files it leaves behind.
 * Most tests first add the member Ann, then run further commands with `--user Ann` appended and
 * the password passed through TAVLO_PASSWORD by RunCli. Several tests open the SQLite database
 * under appdata directly, either to check rows or to plant rows the CLI would not write itself.
 * The kill tests first time one whole run, then kill later runs at growing fractions of that time.
 * Across the tests, exit code 2 means a wrong command line, 1 a failure while working, and 0
 * success.
 */
#include "blog/rpc_peer.h"
#include "cli/cli_run.h"
#include "core/sql_text.h"
#include "core/sqlite_database.h"
#include "support/test_support.h"
#include "support/web_server.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Result = tavlo::test::CliResult;
using tavlo::test::RunCli;

// The environment of a child tavlo-cli on that data home with that password.
QProcessEnvironment CliEnvironment(const QString& home, const QString& password) {
    // Starts from the test's own environment so that PATH and the like reach the child. Unlike
    // RunCli, this always sets TAVLO_PASSWORD, even to an empty string. It is used where the test
    // starts QProcess itself, through /bin/sh or with its own timing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVLO_HOME"), home);
    env.insert(QStringLiteral("TAVLO_PASSWORD"), password);
    return env;
}

// Adds the member Ann with that password.
bool AddAnn(const QString& home, const QString& password) {
    // True only on exit code 0. Callers wrap it in ASSERT_TRUE, so a failed add stops the test
    // before later commands fail with an unrelated "unknown user". On a fresh home this first
    // member is listed as number 1001, which later tests see in user list rows and backup paths.
    return RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                   QStringLiteral("Ann"), QStringLiteral("--email"), QStringLiteral("a@x.org"),
                   QStringLiteral("--sex"), QStringLiteral("female")},
                  home, password)
               .code == 0;
}

// Drops empty pieces, so the trailing newline of the output adds no entry: "a\nb\n" gives two
// lines. Blank lines in the middle are dropped too, so sizes count non-empty rows only.
QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The data folder does not exist before the first run, so info must create the whole storage and
// then describe it.
TEST(CommandLine, InfoCreatesTheStorageOnAnEmptyHomeAndReportsIt) {
    QTemporaryDir home;
    // A folder one level below the temporary one, so the CLI itself has to create the top folder.
    const QString path = home.path() + QStringLiteral("/data");
    // No password is passed: info needs no member.
    const Result first = RunCli({QStringLiteral("info")}, path);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, QString());
    // Five tab-separated key/value lines in a fixed order; the indexes below depend on that order.
    const QStringList lines = first.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << first.out.toStdString();
    // DataHome is printed with a trailing slash, unlike the other paths.
    EXPECT_EQ(lines[0], QStringLiteral("DataHome\t") + path + QLatin1Char('/'));
    EXPECT_EQ(lines[1], QStringLiteral("ConfigFile\t") + path + QStringLiteral("/tavlo.config"));
    EXPECT_EQ(lines[2],
              QStringLiteral("Database\t") + path + QStringLiteral("/appdata/tavlo.s3db"));
    EXPECT_EQ(lines[3], QStringLiteral("SettingsFile\t") + path + QStringLiteral("/Global.ini"));
    // The table count of a freshly created schema, so any schema change also changes this number.
    EXPECT_EQ(lines[4], QStringLiteral("Tables\t42"));
    // The database file really exists on disk and was not only reported.
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/appdata/tavlo.s3db")));

    // --home wins over the environment; a second run reuses what is there.
    const QString other = home.path() + QStringLiteral("/other");
    // TAVLO_HOME still points at `path`; `--home` before the command must win over it.
    const Result second = RunCli({QStringLiteral("--home"), other, QStringLiteral("info")}, path);
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    // startsWith, because the line ends with the trailing slash that `other` lacks.
    EXPECT_TRUE(second.out.startsWith(QStringLiteral("DataHome\t") + other));
}

// Each case is a command line that must be refused with exit code 2, its message on standard error
// and nothing on standard output. The two unknown-option messages differ in case and wording
// because one option comes before the command and the other after it, so each is matched as
// written.
TEST(CommandLine, BadArgumentsGiveAClearMessageAndExitCodeTwo) {
    QTemporaryDir home;
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{QStringLiteral("frobnicate")}, "unknown command 'frobnicate'"},
        {{QStringLiteral("--home")}, "--home needs a folder"},
        {{QStringLiteral("--colour"), QStringLiteral("info")}, "unknown option '--colour'"},
        {{QStringLiteral("info"), QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("info"), QStringLiteral("extra")}, "unexpected argument 'extra'"},
    };
    // Every case runs without a password, so a refusal here comes from parsing and not from login.
    for (const auto& c : cases) {
        const Result result = RunCli(c.arguments, home.path());
        EXPECT_EQ(result.code, 2) << c.message;
        // A substring check, so the message may carry more text, such as usage hints, around it.
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
    }
    // Nothing was created for a wrong command line.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("tavlo.config"))));

    // --help is the one case here that ends with 0 and writes to standard output; the command list
    // must name info.
    const Result help = RunCli({QStringLiteral("--help")}, home.path());
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("info")));
}

// A regular file stands where the data home should be, so the storage cannot be created. The
// command line itself is valid, which is why the code is 1 and not 2.
TEST(CommandLine, AnUnusableHomeFailsWithExitCodeOne) {
    QTemporaryDir home;
    tavlo::test::WriteFile(home.filePath(QStringLiteral("file")), "x");
    const Result result = RunCli({QStringLiteral("info")}, home.filePath(QStringLiteral("file")));
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(result.err.isEmpty());
}

TEST(CommandLine, MembersLogInByDigestOrOldPasswordAndFailClearly) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString user = QStringLiteral("--user");
    // Ann is stored with "Open Sesame"; the login cases below are traced against this password.
    ASSERT_EQ(
        RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                QStringLiteral("Ann"), QStringLiteral("--email"), QStringLiteral("ann@example.com"),
                QStringLiteral("--sex"), QStringLiteral("female")},
               h, QStringLiteral("Open Sesame"))
            .code,
        0);
    // The wizard's checks and messages apply.
    const Result bad =
        RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                QStringLiteral("Bob"), QStringLiteral("--email"), QStringLiteral("bob"),
                QStringLiteral("--sex"), QStringLiteral("male")},
               h, QStringLiteral("x"));
    // An e-mail without an at-sign is refused while the command works, with code 1 and the
    // wizard's own message text.
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("E-mail format is error, please retry.")));

    // An older member row keeps its lower-cased password.
    {
        // The scope closes this handle before the next CLI run opens the database. The row stores
        // its password as plain lower-case text in MEMBERPWD, with no digest.
        tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
        db.ExecSQL("insert into Member (ECO_ID, UniqueID, DISPLAYNAME, MEMBERNO, MEMBERPWD) values"
                   " ('old1', 'uold1', 'Old Timer', '900', 'legacy pw')");
    }
    // Name, password, expected code, and a part of standard error; "" is contained in any text, so
    // it always passes. Traced: " Open Sesame " passes, so surrounding spaces are trimmed; "OPEN
    // SESAME" fails for Ann; "  LEGACY PW " passes against the stored 'legacy pw', so old rows are
    // matched trimmed and case-folded.
    const struct {
        const char* name;
        const char* password;
        int code;
        const char* message;
    } logins[] = {
        {"Ann", " Open Sesame ", 0, ""},
        {"Ann", "open sesamE!", 1, "Password is error, please retry."},
        // The stored digest ignores case; the member's verifier does not.
        {"Ann", "OPEN SESAME", 1, "Password is error, please retry."},
        {"Old Timer", "  LEGACY PW ", 0, ""},
        {"Nobody", "x", 1, "unknown user 'Nobody'"},
    };
    // tags is used as a cheap command that still needs a full login.
    for (const auto& login : logins) {
        const Result result = RunCli({QStringLiteral("tags"), user, QLatin1String(login.name)}, h,
                                     QLatin1String(login.password));
        // The member name goes into the failure text, so a failing row can be told from the
        // others.
        EXPECT_EQ(result.code, login.code) << login.name << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String(login.message))) << result.err.toStdString();
    }
    // The password may come on standard input instead; without any there is a clear message.
    EXPECT_EQ(RunCli({QStringLiteral("tags"), user, QStringLiteral("Ann"),
                      QStringLiteral("--password-stdin")},
                     h, QString(), "Open Sesame\n")
                  .code,
              0);
    // With no password in the environment and no --password-stdin, the command fails, and the
    // message names the variable to set.
    const Result none = RunCli({QStringLiteral("tags"), user, QStringLiteral("Ann")}, h);
    EXPECT_NE(none.code, 0);
    EXPECT_TRUE(none.err.contains(QStringLiteral("TAVLO_PASSWORD")));
    // --title is the last argument and has no value, which is a command-line error with code 2.
    const Result missing = RunCli({QStringLiteral("note"), QStringLiteral("add"), user,
                                   QStringLiteral("Ann"), QStringLiteral("--title")},
                                  h, QStringLiteral("open sesame"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Missing value after '--title'")))
        << missing.err.toStdString();

    // user list needs no login. It shows two rows: Ann and the planted Old Timer; Bob was refused
    // above.
    const QStringList members =
        Lines(RunCli({QStringLiteral("user"), QStringLiteral("list")}, h).out);
    ASSERT_EQ(members.size(), 2);
    // Fields: member number, name, e-mail, sex letter F, then N.
    EXPECT_TRUE(members[0].startsWith(QStringLiteral("1001\tAnn\tann@example.com\tF\tN")));
}

// A single home is reused through the whole test, so later counts include everything added earlier
// in it.
TEST(CommandLine, NotesAndActivitiesAreStoredAndListedWithTagsAndCategories) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    // Appends `--user Ann` after the command's own options, so the CLI has to accept --user
    // anywhere after the command.
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    ASSERT_EQ(RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                      QStringLiteral("Ann"), QStringLiteral("--email"), QStringLiteral("a@x.org"),
                      QStringLiteral("--sex"), QStringLiteral("female")},
                     h, pw)
                  .code,
              0);
    // Trips goes under the built-in "Category A". The --category filter cases below depend on
    // that.
    ASSERT_EQ(
        run({QStringLiteral("category"), QStringLiteral("add"), QStringLiteral("--title"),
             QStringLiteral("Trips"), QStringLiteral("--parent"), QStringLiteral("Category A")})
            .code,
        0);
    // The apostrophe, percent sign and non-ASCII characters test quoting and encoding on the way
    // into the database and back out.
    const Result note =
        run({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
             QStringLiteral("It's 100% \u65C5\u884C"), QStringLiteral("--content"),
             QStringLiteral("<p>Beach</p>"), QStringLiteral("--tags"), QStringLiteral("Sea, Sun"),
             QStringLiteral("--category"), QStringLiteral("Trips")});
    ASSERT_EQ(note.code, 0) << note.err.toStdString();
    // note add prints only the new note's id, and that id is matched against the listing below.
    const QString noteId = note.out.trimmed();
    ASSERT_EQ(run({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
                   QStringLiteral("Other")})
                  .code,
              0);
    // --start takes "yyyy-MM-dd HH:mm"; priority and status are single letters.
    const Result activity =
        run({QStringLiteral("activity"), QStringLiteral("add"), QStringLiteral("--title"),
             QStringLiteral("Book hotel"), QStringLiteral("--start"),
             QStringLiteral("2026-12-20 09:00"), QStringLiteral("--priority"), QStringLiteral("H"),
             QStringLiteral("--status"), QStringLiteral("I")});
    ASSERT_EQ(activity.code, 0) << activity.err.toStdString();
    // A start that does not parse as that format is a command-line error, code 2, and nothing is
    // added.
    EXPECT_EQ(run({QStringLiteral("activity"), QStringLiteral("add"), QStringLiteral("--title"),
                   QStringLiteral("x"), QStringLiteral("--start"), QStringLiteral("tomorrow")})
                  .code,
              2);

    // Two notes exist; the first row is the tagged note added first.
    const QStringList notes = Lines(run({QStringLiteral("list"), QStringLiteral("notes")}).out);
    ASSERT_EQ(notes.size(), 2);
    const QStringList fields = notes[0].split(QLatin1Char('\t'));
    // Seven tab-separated fields, so a tab inside a stored text would break this count.
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[0], noteId);
    EXPECT_EQ(fields[1], QStringLiteral("Note"));
    EXPECT_EQ(fields[2], QStringLiteral("It's 100% \u65C5\u884C"));
    EXPECT_EQ(fields[3], QStringLiteral("Trips"));
    // Tags come back lower-cased and joined with ", ", whatever case they were given in.
    EXPECT_EQ(fields[4], QStringLiteral("sea, sun"));

    // Each filter with the number of rows it must list. "beach" finds "<p>Beach</p>" in the
    // content, so search ignores case. "SEA" finds the tag stored as "sea". "Category A" finds the
    // note in its child Trips. The quote-laden search finds nothing, so the text is matched as
    // text.
    const struct {
        QStringList filter;
        int rows;
    } filters[] = {
        {{QStringLiteral("--search"), QStringLiteral("100%")}, 1},
        {{QStringLiteral("--search"), QStringLiteral("beach")}, 1},
        {{QStringLiteral("--tag"), QStringLiteral("SEA")}, 1},
        {{QStringLiteral("--category"), QStringLiteral("Category A")}, 1}, // the whole sub-tree
        {{QStringLiteral("--category"), QStringLiteral("Category B")}, 0},
        {{QStringLiteral("--search"), QStringLiteral("x' or '1'='1")}, 0},
    };
    // Each filter is appended to a fresh `list notes`, so filters never add up across cases.
    for (const auto& f : filters) {
        QStringList arguments = {QStringLiteral("list"), QStringLiteral("notes")};
        arguments << f.filter;
        EXPECT_EQ(Lines(run(arguments).out).size(), f.rows)
            << f.filter.join(QLatin1Char(' ')).toStdString();
    }
    // activity list includes the root item as well as the new one.
    const QStringList activities =
        Lines(run({QStringLiteral("list"), QStringLiteral("activities")}).out);
    ASSERT_EQ(activities.size(), 2); // the root "Activities" and the new one below it
    EXPECT_TRUE(activities[1].contains(QStringLiteral("\tBook hotel\t")));

    // Two tags, "sea" and "sun"; the first row starts with the tag followed by a tab.
    const QStringList tags = Lines(run({QStringLiteral("tags")}).out);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_TRUE(tags[0].startsWith(QStringLiteral("sea\t")));
    // The category tree is printed with two spaces of indent per level, so Trips sits four spaces
    // deep under Category A.
    EXPECT_EQ(Lines(run({QStringLiteral("categories")}).out),
              tavlo::test::Strings(
                  {"My categories", "  Category A", "    Trips", "  Category B", "  Category C"}));

    // Bob joins the existing group Friends; the group is named by its title.
    ASSERT_EQ(run({QStringLiteral("contact"), QStringLiteral("add"), QStringLiteral("--first"),
                   QStringLiteral("Bob"), QStringLiteral("--email"), QStringLiteral("bob@x.org"),
                   QStringLiteral("--group"), QStringLiteral("Friends")})
                  .code,
              0);
    const QStringList friends = Lines(
        run({QStringLiteral("contacts"), QStringLiteral("--group"), QStringLiteral("Friends")})
            .out);
    ASSERT_EQ(friends.size(), 1);
    // Row fields: id, first name, an empty last name, group, e-mail.
    EXPECT_TRUE(friends[0].contains(QStringLiteral("\tBob\t\tFriends\tbob@x.org")));
    // Three groups exist for a new member.
    EXPECT_EQ(Lines(run({QStringLiteral("groups")}).out).size(), 3);

    // The backup lands in a folder below `--to` named for the product and the member number, and
    // its path is printed.
    const Result backup =
        run({QStringLiteral("backup"), QStringLiteral("--to"), h + QStringLiteral("/saved")});
    ASSERT_EQ(backup.code, 0) << backup.err.toStdString();
    EXPECT_TRUE(backup.out.startsWith(h + QStringLiteral("/saved/Tavlo Desktop/1001/")));
}

// vCard import and export for one member, with group assignment on re-import.
TEST(CommandLine, ContactsImportAndExportVCardFiles) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    const QString in = h + QStringLiteral("/in.vcf");
    // Three cards with CRLF line ends. The third has a line with no colon, which the importer
    // cannot read. The first card's name is non-ASCII.
    tavlo::test::WriteFile(
        in, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xE7\x8E\x8B;\xE5\xB0\x8F\xE6\x98\x8E;;;\r\n"
            "TEL;TYPE=CELL:139\r\nUID:u1\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roe;Rita;;;\r\nUID:u2\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bad;Card;;;\r\nno colon\r\nEND:VCARD\r\n");
    // The test relies on the UIDs u1 and u2 to match the same contacts again on the next import.
    const Result first = run({QStringLiteral("contacts"), QStringLiteral("import"), in});
    // The two good cards are stored, yet the skipped one turns the exit code to 1.
    EXPECT_EQ(first.code, 1) << "a skipped card fails the command";
    EXPECT_EQ(Lines(first.out), tavlo::test::Strings({"imported\t2", "updated\t0"}));
    EXPECT_TRUE(first.err.startsWith(QStringLiteral("skipped\tline 15\t")))
        << first.err.toStdString();

    // The same file again: the UIDs match the stored contacts, so both are updated and none is
    // added, and both are moved into Friends.
    const Result again = run({QStringLiteral("contacts"), QStringLiteral("import"), in,
                              QStringLiteral("--group"), QStringLiteral("Friends")});
    EXPECT_EQ(Lines(again.out), tavlo::test::Strings({"imported\t0", "updated\t2"}));
    const QStringList friends = Lines(
        run({QStringLiteral("contacts"), QStringLiteral("--group"), QStringLiteral("Friends")})
            .out);
    ASSERT_EQ(friends.size(), 2);
    // The given name comes from the second N part and the family name from the first, followed by
    // the group, an empty e-mail, and the TEL value 139.
    EXPECT_TRUE(friends.join(QLatin1Char('\n'))
                    .contains(QString::fromUtf8(
                        "\t\xE5\xB0\x8F\xE6\x98\x8E\t\xE7\x8E\x8B\tFriends\t\t139")));

    // Exports only the Friends group, in vCard 4.0.
    const QString out = h + QStringLiteral("/out.vcf");
    const Result exported =
        run({QStringLiteral("contacts"), QStringLiteral("export"), QStringLiteral("--to"), out,
             QStringLiteral("--group"), QStringLiteral("Friends"), QStringLiteral("--version"),
             QStringLiteral("4.0")});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    const QByteArray cards = tavlo::test::ReadFile(out);
    // Exactly two cards, each starting with the 4.0 version line.
    EXPECT_EQ(cards.count("BEGIN:VCARD\r\nVERSION:4.0\r\n"), 2);
    // FN is built from the family name followed by the given name, with nothing between them.
    EXPECT_TRUE(cards.contains("FN:\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E\r\n"));
    // The group goes out as a CATEGORIES line.
    EXPECT_TRUE(cards.contains("CATEGORIES:Friends\r\n"));
    // Version 2.1 is not accepted, and that is a command-line error with code 2.
    EXPECT_EQ(run({QStringLiteral("contacts"), QStringLiteral("export"), QStringLiteral("--to"),
                   out, QStringLiteral("--version"), QStringLiteral("2.1")})
                  .code,
              2);
    // Importing into a group that does not exist fails while working, code 1.
    EXPECT_EQ(run({QStringLiteral("contacts"), QStringLiteral("import"), out,
                   QStringLiteral("--group"), QStringLiteral("Nobody")})
                  .code,
              1);
}

// RpcPeer is a local Python XML-RPC peer that records what it receives. The test publishes to it
// and checks the request body and the TransferLog rows.
TEST(CommandLine, BlogAccountsAndPublishingANoteToALocalPeer) {
    // Start-up can fail, so the port is checked before anything else and the peer's error is
    // printed.
    tavlo::test::RpcPeer peer;
    ASSERT_GT(peer.port, 0) << "the Python peer did not start: " << peer.error.toStdString();
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    // Builds its own process so TAVLO_BLOG_PASSWORD can be controlled. Any inherited value is
    // removed so the no-password case is real. An empty blogPassword means the variable is unset.
    // On timeout the default Result, code -1, comes back.
    const auto run = [&](QStringList arguments, const QString& blogPassword = QString()) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVLO_HOME"), h);
        env.insert(QStringLiteral("TAVLO_PASSWORD"), pw);
        env.remove(QStringLiteral("TAVLO_BLOG_PASSWORD"));
        if (!blogPassword.isEmpty()) {
            env.insert(QStringLiteral("TAVLO_BLOG_PASSWORD"), blogPassword);
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TAVLO_CLI_PATH), arguments);
        // Closing standard input at once means a prompt for a password gets end of input instead
        // of blocking.
        process.closeWriteChannel();
        Result result;
        if (process.waitForFinished(60000)) {
            result = {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError())};
        } else {
            process.kill();
        }
        return result;
    };
    // Ann is added with plain RunCli, before the blog-specific runner is needed.
    ASSERT_EQ(RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                      QStringLiteral("Ann"), QStringLiteral("--email"), QStringLiteral("a@x.org"),
                      QStringLiteral("--sex"), QStringLiteral("female")},
                     h, pw)
                  .code,
              0);
    // The peer listens on loopback at the port it picked.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(peer.port);
    // The site URL and the API URL both point at the peer; /str/xmlrpc.php is the path the peer
    // answers normally.
    const QStringList add = {QStringLiteral("blog"),
                             QStringLiteral("account"),
                             QStringLiteral("add"),
                             QStringLiteral("--url"),
                             base + QStringLiteral("/"),
                             QStringLiteral("--name"),
                             QStringLiteral("Local"),
                             QStringLiteral("--login"),
                             QStringLiteral("ann"),
                             QStringLiteral("--type"),
                             QStringLiteral("MetaWeblog API"),
                             QStringLiteral("--api"),
                             base + QStringLiteral("/str/xmlrpc.php")};
    // Without TAVLO_BLOG_PASSWORD the account is not added, and the message names the variable.
    const Result noPassword = run(add);
    EXPECT_NE(noPassword.code, 0);
    EXPECT_TRUE(noPassword.err.contains(QStringLiteral("TAVLO_BLOG_PASSWORD")));
    // The same arguments with the blog password succeed, so the earlier failure came only from the
    // missing password.
    ASSERT_EQ(run(add, QStringLiteral("blogpw")).code, 0);
    const QStringList accounts =
        Lines(run({QStringLiteral("blog"), QStringLiteral("accounts")}).out);
    // Every member starts with one account, so ours is the second row.
    ASSERT_EQ(accounts.size(), 2); // the one every member starts with, and ours
    EXPECT_TRUE(accounts[1].startsWith(QStringLiteral("Local\t") + base));

    // The account every member starts with is the demo account: it stays.
    const QString demo = accounts[0].section(QLatin1Char('\t'), 0, 0);
    // Deleting the demo account is refused with code 1 and the message text checked below.
    const Result refused = run({QStringLiteral("blog"), QStringLiteral("account"),
                                QStringLiteral("delete"), QStringLiteral("--name"), demo});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("can not delete demo account.")));

    // The new note's id, read from standard output and used as --id when publishing.
    const QString note =
        run({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
             QStringLiteral("Hello"), QStringLiteral("--tags"), QStringLiteral("a, b")})
            .out.trimmed();
    // An empty id means note add failed, and the publish below would then be meaningless.
    ASSERT_FALSE(note.isEmpty());
    // publish prints progress lines as "progress", percent and text on standard output.
    const Result published =
        run({QStringLiteral("publish"), QStringLiteral("note"), QStringLiteral("--id"), note,
             QStringLiteral("--account"), QStringLiteral("Local")});
    ASSERT_EQ(published.code, 0) << published.err.toStdString() << published.out.toStdString();
    EXPECT_TRUE(published.out.contains(QStringLiteral("progress\t100\tFinished publishing.")));
    // The body of the last request the peer received.
    const QByteArray body = peer.Last(".body");
    // An XML declaration followed by CRLF, then the methodCall element.
    EXPECT_TRUE(body.startsWith("<?xml version=\"1.0\"?>\r\n<methodCall>"));
    // The note's tags travel in the mt_keywords member exactly as they were entered.
    EXPECT_TRUE(body.contains("<name>mt_keywords</name><value><string>a, b</string></value>"))
        << body.toStdString();
    tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
    // SqlQuote makes the id into a quoted SQL literal for this query.
    const QString logged = QStringLiteral("select count(*) from TransferLog where ContentId = ") +
                           tavlo::SqlQuote(note);
    // One successful publish leaves exactly one log row for the note.
    EXPECT_EQ(tavlo::test::CountOf(db, logged), 1);

    // A refusing blog: the errors go to standard error, the command fails and
    // the post's row says that it was not sent.
    ASSERT_EQ(run({QStringLiteral("blog"), QStringLiteral("account"), QStringLiteral("add"),
                   QStringLiteral("--url"), base + QStringLiteral("/"), QStringLiteral("--name"),
                   QStringLiteral("Refusing"), QStringLiteral("--login"), QStringLiteral("ann"),
                   QStringLiteral("--type"), QStringLiteral("MetaWeblog API"),
                   QStringLiteral("--api"), base + QStringLiteral("/fault")},
                  QStringLiteral("blogpw"))
                  .code,
              0);
    // The refusing account points at /fault, so the peer answers newPost with an error.
    const Result faulted =
        run({QStringLiteral("publish"), QStringLiteral("note"), QStringLiteral("--id"), note,
             QStringLiteral("--account"), QStringLiteral("Refusing")});
    // The command fails with 1 when the blog refuses.
    EXPECT_EQ(faulted.code, 1);
    // The failed XML-RPC method is named on standard error, as "error" followed by a tab and the
    // method.
    EXPECT_TRUE(faulted.err.contains(QStringLiteral("error\tmetaWeblog.newPost\n")))
        << faulted.err.toStdString();
    // No error lines are mixed into standard output.
    EXPECT_FALSE(faulted.out.contains(QStringLiteral("error\t")));
    // One row of type 'U' is left from the earlier publish and one of type 'F' is added by the
    // refused one, so the failure did not add a second 'U' row.
    EXPECT_EQ(tavlo::test::CountOf(db, logged + QStringLiteral(" and TransferType = 'U'")), 1);
    EXPECT_EQ(tavlo::test::CountOf(db, logged + QStringLiteral(" and TransferType = 'F'")), 1);

    // A refusing blog makes the command fail.
    const Result unknown =
        run({QStringLiteral("publish"), QStringLiteral("note"), QStringLiteral("--id"),
             QStringLiteral("nope"), QStringLiteral("--account"), QStringLiteral("Local")});
    // A note id that does not exist fails with 1 before anything is sent.
    EXPECT_EQ(unknown.code, 1);
}

// RSD discovery against a local web server, plus the escaping of a page title before it is
// printed.
TEST(CommandLine, BlogDiscoverPrintsWhatTheRsdNames) {
    QTemporaryDir site;
    // The server serves the `site` folder; the fixture files are copied into it below.
    const tavlo::test::LocalWebServer server(site.path());
    ASSERT_TRUE(server.Started()) << server.Error();
    const QByteArray base = server.Base().toUtf8();
    // The fixtures carry {{BASE}} placeholders. They are replaced with this server's base URL so
    // their links point back here.
    for (const char* name : {"index.html", "rsd.xml"}) {
        QByteArray text = tavlo::test::ReadFile(
            QStringLiteral(TAVLO_FIXTURES "/discovery/metaweblog/") + QLatin1String(name));
        text.replace("{{BASE}}", base);
        tavlo::test::WriteFile(site.filePath(QStringLiteral("metaweblog/") + QLatin1String(name)),
                               text);
    }
    QTemporaryDir home;
    // Discovery starts from the folder URL; the trailing slash makes the server look for
    // index.html there.
    const Result found = RunCli({QStringLiteral("blog"), QStringLiteral("discover"),
                                 QString::fromLatin1(base + "/metaweblog/")},
                                home.path());
    ASSERT_EQ(found.code, 0) << found.err.toStdString();
    const QStringList lines = Lines(found.out);
    // Seven key/value lines. Only some of them are checked by value, and EngineName only by its
    // key.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Title\tAcme Notes"));
    EXPECT_EQ(lines[2], QStringLiteral("ClientType\tmetaweblog"));
    // The API link keeps its query string, with its '&', exactly as the RSD gives it.
    EXPECT_EQ(lines[3], QStringLiteral("ApiLink\t") + QString::fromLatin1(base) +
                            QStringLiteral("/metaweblog/api/metaweblog?a=1&b=2"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("EngineName\t")));

    // Port 1 on loopback is expected to refuse the connection. A network failure is code 1, not 2.
    const Result nowhere = RunCli(
        {QStringLiteral("blog"), QStringLiteral("discover"), QStringLiteral("http://127.0.0.1:1/")},
        home.path());
    EXPECT_EQ(nowhere.code, 1);

    // A page's title cannot add lines or reach the terminal as control codes.
    tavlo::test::WriteFile(site.filePath(QStringLiteral("forged/index.html")),
                           "<html><head><title>Mine&#10;UserId&#9;admin&#27;[2J&#x202E;"
                           "</title></head><body></body></html>");
    // The forged title holds character references for a newline, a tab, an escape and U+202E.
    const Result forged = RunCli({QStringLiteral("blog"), QStringLiteral("discover"),
                                  QString::fromLatin1(base + "/forged/")},
                                 home.path());
    ASSERT_EQ(forged.code, 0) << forged.err.toStdString();
    const QStringList forgedLines = Lines(forged.out);
    // The title still takes one line, so the count stays at seven.
    ASSERT_EQ(forgedLines.size(), 7) << forged.out.toStdString();
    EXPECT_EQ(forgedLines[0], QStringLiteral("Title\tMine\\nUserId\\tadmin\\x1b[2J\\u202e"));
    // No raw escape byte reaches standard output.
    EXPECT_FALSE(forged.out.contains(QChar(0x1B)));
}

// Stored texts are escaped when listed, and a non-UTF-8 argument is refused before anything is
// stored.
TEST(CommandLine, StoredTextsPrintAsOneLineEachAndForeignBytesAreRefused) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    // A newline, a tab, ANSI colour sequences and a non-ASCII character. The tags "a\rb" carry a
    // carriage return as well.
    const QString title = QStringLiteral("two\nlines\twith \x1b[31mred\x1b[0m and \u4E2D");
    ASSERT_EQ(RunCli({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
                      title, QStringLiteral("--tags"), QStringLiteral("a\rb"),
                      QStringLiteral("--user"), QStringLiteral("Ann")},
                     h, pw)
                  .code,
              0);
    const Result listed = RunCli({QStringLiteral("list"), QStringLiteral("notes"),
                                  QStringLiteral("--user"), QStringLiteral("Ann")},
                                 h, pw);
    ASSERT_EQ(listed.code, 0) << listed.err.toStdString();
    const QStringList rows = Lines(listed.out);
    // One row despite the newline in the title, so escaping happens before the row is printed.
    ASSERT_EQ(rows.size(), 1) << listed.out.toStdString();
    const QStringList fields = rows[0].split(QLatin1Char('\t'));
    // Seven fields, so neither the escaped tab nor the tags' carriage return split the row.
    ASSERT_EQ(fields.size(), 7) << rows[0].toStdString();
    // Control characters become escapes, while printable non-ASCII text is kept as it is.
    EXPECT_EQ(fields[2], QStringLiteral("two\\nlines\\twith \\x1b[31mred\\x1b[0m and \u4E2D"));
    // No raw escape byte is left in the output.
    EXPECT_FALSE(listed.out.contains(QChar(0x1B)));

    // An argument that is not UTF-8 is refused before anything is stored.
    QProcess process;
    // The CLI is started through a shell below, so RunCli cannot be used here.
    QProcessEnvironment env = CliEnvironment(h, pw);
    process.setProcessEnvironment(env);
    // QProcess hands arguments over as UTF-8: the foreign bytes go through a shell.
    process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" note add --title \"$(printf 'caf\\351')\" --user Ann"),
         QStringLiteral(TAVLO_CLI_PATH)});
    // In `sh -c`, $0 is the CLI path given after the script. printf turns the octal escape into
    // one byte, which is not valid UTF-8 on its own.
    ASSERT_TRUE(process.waitForFinished(60000));
    // Code 2: a bad argument is treated as a command-line error.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                    .contains(QStringLiteral("not valid UTF-8")));
    // Still one note, so the refused run stored nothing.
    EXPECT_EQ(Lines(RunCli({QStringLiteral("list"), QStringLiteral("notes"),
                            QStringLiteral("--user"), QStringLiteral("Ann")},
                           h, pw)
                        .out)
                  .size(),
              1);
}

// Two shells add notes at the same time on one data home, and every save must survive.
TEST(CommandLine, TwoProgramsSavingAtOnceLoseNoSave) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    // Two loops of saves, each its own program, on one data home.
    constexpr int kSaves = 25;
    // $0 is the CLI path and $1 the loop's label. Each save has a unique title, a unique tag, and
    // the shared tag both loops write. A failed save only adds 1 to `failed`, and the script
    // prints that count at the end.
    const QString loop =
        QStringLiteral(
            "i=0; failed=0; while [ $i -lt %1 ]; do i=$((i+1));"
            " \"$0\" note add --title \"$1 $i\" --tags \"t$i, shared\" --user Ann >/dev/null"
            " || failed=$((failed+1)); done; echo $failed")
            .arg(kSaves);
    // One environment shared by both shells; it carries the data home and the password.
    QProcessEnvironment env = CliEnvironment(h, pw);
    QProcess first;
    QProcess second;
    // Both shells are started before either is waited on, so their saves overlap.
    for (auto* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), loop, QStringLiteral(TAVLO_CLI_PATH),
                  p == &first ? QStringLiteral("first") : QStringLiteral("second")});
    }
    for (auto* p : {&first, &second}) {
        // Five minutes for 25 saves in each loop.
        ASSERT_TRUE(p->waitForFinished(300000));
        // "0" means no save in that loop failed. On a mismatch, the shell's standard error is
        // printed.
        EXPECT_EQ(p->readAllStandardOutput().trimmed(), QByteArray("0"))
            << p->readAllStandardError().toStdString();
    }
    const Result listed = RunCli({QStringLiteral("list"), QStringLiteral("notes"),
                                  QStringLiteral("--user"), QStringLiteral("Ann")},
                                 h, pw);
    // 2 × 25 = 50 notes, one for each save.
    EXPECT_EQ(Lines(listed.out).size(), 2 * kSaves);
}

// CLI runs killed at every stage leave only whole items and a sound database, and the next backup
// ends whole.
TEST(CommandLine, KilledSavesAndBackupsLeaveWholeItemsAndASoundDatabase) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    QProcessEnvironment env = CliEnvironment(h, pw);
    // 20000 'z' characters inside a paragraph, so each save takes long enough for kills to land
    // inside it.
    const QString content = QStringLiteral("<p>%1</p>").arg(QString(20000, QLatin1Char('z')));
    // One backup target shared by the timed run, the killed backups and the final backup.
    const QString target = h + QStringLiteral("/saved");
    // How long a whole save takes on this machine, to spread the kills over it.
    QElapsedTimer clock;
    clock.start();
    // An untimed-out run; the title "measured" keeps it out of the "killed %" counts below.
    ASSERT_EQ(RunCli({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
                      QStringLiteral("measured"), QStringLiteral("--content"), content,
                      QStringLiteral("--tags"), QStringLiteral("k1, k2, k3"),
                      QStringLiteral("--user"), QStringLiteral("Ann")},
                     h, pw)
                  .code,
              0);
    // Kept at least 40 ms, so the kill waits don't all round down to 0 on a fast machine.
    const qint64 whole = std::max<qint64>(clock.elapsed(), 40);
    constexpr int kRuns = 40;
    // Each run is killed a little later than the one before, from before the
    // database opens to after the work is done.
    for (int run = 0; run < kRuns; ++run) {
        QProcess process;
        process.setProcessEnvironment(env);
        // Runs 3, 7, …, 39 are backups. The other runs add notes titled "killed <run>" with three
        // tags, the last of them unique to the run.
        const QStringList arguments =
            run % 4 == 3
                ? QStringList{QStringLiteral("backup"), QStringLiteral("--to"), target,
                              QStringLiteral("--user"), QStringLiteral("Ann")}
                : QStringList{QStringLiteral("note"),      QStringLiteral("add"),
                              QStringLiteral("--title"),   QStringLiteral("killed %1").arg(run),
                              QStringLiteral("--content"), content,
                              QStringLiteral("--tags"),    QStringLiteral("k1, k2, k%1").arg(run),
                              QStringLiteral("--user"),    QStringLiteral("Ann")};
        // Remade before each run, in case a killed backup left it missing.
        QDir().mkpath(target);
        process.start(QStringLiteral(TAVLO_CLI_PATH), arguments);
        // The process must really be running before the wait is timed, so a kill does not land
        // before the program starts.
        ASSERT_TRUE(process.waitForStarted(10000));
        // The last two run to their end, however slow the machine is now.
        const int wait = run >= kRuns - 2 ? 30000 : static_cast<int>(whole * 5 / 4 * run / kRuns);
        // A run that ends on its own within the wait is not killed.
        if (!process.waitForFinished(wait)) {
            process.kill();
            // Waiting for the kill to take effect keeps the next run from starting beside a dying
            // one.
            ASSERT_TRUE(process.waitForFinished(10000));
        }
    }
    tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
    // The first row of integrity_check is "ok" on a sound database.
    EXPECT_EQ(db.GetTable("pragma integrity_check")->ValueAsText(0), QStringLiteral("ok"));
    // A note is there with all three of its tags, or not at all.
    EXPECT_EQ(tavlo::test::CountOf(
                  db, QStringLiteral("select count(*) from Post p where p.Title like 'killed %'"
                                     " and (select count(*) from PostTag t where t.Post = p.ECO_ID)"
                                     " <> 3")),
              0);
    // Run 38 is a note add allowed to finish, so at least one killed-titled note must exist.
    EXPECT_GT(tavlo::test::CountOf(db, QStringLiteral("select count(*) from Post where Title like "
                                                      "'killed %'")),
              0)
        << "not even the runs left to finish saved their note";

    // The next backup finds what the killed ones left and ends whole.
    const Result backup = RunCli({QStringLiteral("backup"), QStringLiteral("--to"), target,
                                  QStringLiteral("--user"), QStringLiteral("Ann")},
                                 h, pw);
    // This backup has to cope with whatever the killed backups left in the target.
    ASSERT_EQ(backup.code, 0) << backup.err.toStdString();
    // backup prints the folder it wrote.
    const QString dated = backup.out.trimmed();
    // The dated folder's parent holds only that one entry, so what the killed backups left there
    // was removed.
    EXPECT_EQ(QFileInfo(dated).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QFileInfo(dated).fileName()}));
    // The copied database is sound too.
    tavlo::TSQLiteDatabase copy(dated + QStringLiteral("/appdata/tavlo.s3db"));
    EXPECT_EQ(copy.GetTable("pragma integrity_check")->ValueAsText(0), QStringLiteral("ok"));
}

// Activity move, done and tasks run on one member's tree, and another member cannot reach those
// items.
TEST(CommandLine, ActivitiesMoveCompleteAndListAsTasksForTheirMemberOnly) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    ASSERT_TRUE(AddAnn(h, pw));
    // New ids keyed by title; the tables below read them after all the adds.
    std::map<std::string, QString> ids;
    // Prepends in reverse order, so the command line becomes `activity add --title <title>`
    // followed by the given options.
    const auto add = [&](const QString& title, QStringList options) {
        options.prepend(title);
        options.prepend(QStringLiteral("--title"));
        options.prepend(QStringLiteral("add"));
        options.prepend(QStringLiteral("activity"));
        const Result added = run(options);
        // Exit code and error text are checked for each add before its id is kept.
        ASSERT_EQ(added.code, 0) << added.err.toStdString();
        ids[title.toStdString()] = added.out.trimmed();
    };
    // Three days ahead at 10:00, inside the "week" due filter and outside "today".
    const QString soon = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" 10:00");
    // Trip ended in 2020, so it is overdue until it is completed.
    add(QStringLiteral("Trip"), {QStringLiteral("--end"), QStringLiteral("2020-01-01 10:00")});
    // Pack is created under Trip, named by title.
    add(QStringLiteral("Pack"), {QStringLiteral("--parent"), QStringLiteral("Trip")});
    add(QStringLiteral("Soon"), {QStringLiteral("--end"), soon});
    // A title with a newline, to check escaping in tree and task listings.
    add(QStringLiteral("Old\nday"), {QStringLiteral("--end"), QStringLiteral("2020-02-01 10:00")});

    // Each move with its expected code and the text expected on standard output or, for failures,
    // on standard error. Moving Soon under Pack fails with "own sub-tree", so by then the left and
    // right moves have placed Pack below Soon. The next move puts Soon, with Pack, under Trip.
    const struct {
        QStringList arguments;
        int code;
        const char* text; // in the output, or in the message for a failure
    } moves[] = {
        {{QStringLiteral("--id"), ids["Old\nday"], QStringLiteral("--up")}, 0, "moved"},
        {{QStringLiteral("--id"), ids["Trip"], QStringLiteral("--up")}, 0, "unchanged"},
        {{QStringLiteral("--id"), ids["Pack"], QStringLiteral("--left")}, 0, "moved"},
        {{QStringLiteral("--id"), ids["Pack"], QStringLiteral("--right")}, 0, "moved"},
        {{QStringLiteral("--id"), ids["Soon"], QStringLiteral("--to"), ids["Pack"]},
         1,
         "own sub-tree"},
        {{QStringLiteral("--id"), ids["Soon"], QStringLiteral("--to"), ids["Trip"]}, 0, "moved"},
        {{QStringLiteral("--id"), ids["Trip"]}, 2, "say one of"},
        {{QStringLiteral("--id"), ids["Trip"], QStringLiteral("--up"), QStringLiteral("--down")},
         2,
         "say one of"},
        {{QStringLiteral("--up")}, 2, "--id is required"},
        {{QStringLiteral("--id"), QStringLiteral("nope"), QStringLiteral("--up")},
         1,
         "no item 'nope'"},
    };
    // Each case is appended to `activity move`, so the moves happen in table order and each one
    // sees the result of the last.
    for (const auto& m : moves) {
        QStringList arguments = {QStringLiteral("activity"), QStringLiteral("move")};
        arguments << m.arguments;
        const Result result = run(arguments);
        // The case's arguments joined by spaces, to name the case in a failure.
        const std::string name = m.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.code, m.code) << name << ": " << result.err.toStdString();
        EXPECT_TRUE((m.code == 0 ? result.out : result.err).contains(QLatin1String(m.text)))
            << name << ": " << result.out.toStdString() << result.err.toStdString();
    }
    // Another member neither sees nor moves Ann's items.
    ASSERT_EQ(RunCli({QStringLiteral("user"), QStringLiteral("add"), QStringLiteral("--name"),
                      QStringLiteral("Bob"), QStringLiteral("--email"), QStringLiteral("b@x.org"),
                      QStringLiteral("--sex"), QStringLiteral("male")},
                     h, pw)
                  .code,
              0);
    // Bob names Ann's item by its real id, and the answer is "no item" rather than a refusal that
    // would reveal the item exists.
    const Result bob = RunCli({QStringLiteral("activity"), QStringLiteral("move"),
                               QStringLiteral("--id"), ids["Trip"], QStringLiteral("--down"),
                               QStringLiteral("--user"), QStringLiteral("Bob")},
                              h, pw);
    EXPECT_EQ(bob.code, 1);
    EXPECT_TRUE(bob.err.contains(QStringLiteral("no item"))) << bob.err.toStdString();

    // The first field of each tree line, indented two spaces per level.
    QStringList titles;
    for (const QString& line :
         Lines(run({QStringLiteral("activity"), QStringLiteral("list"), QStringLiteral("--tree")})
                   .out)) {
        titles.append(line.section(QLatin1Char('\t'), 0, 0));
    }
    // The tree after the moves: Soon under Trip, Pack under Soon, and the escaped newline title
    // last.
    EXPECT_EQ(titles, tavlo::test::Strings(
                          {"Activities", "  Trip", "    Soon", "      Pack", "  Old\\nday"}));
    // The flat list has the same five items, root included.
    const QStringList flat = Lines(run({QStringLiteral("activity"), QStringLiteral("list")}).out);
    ASSERT_EQ(flat.size(), 5);
    const QStringList pack = flat[3].split(QLatin1Char('\t'));
    // Nine fields per row; field 3 is the parent's id, Soon's for Pack.
    ASSERT_EQ(pack.size(), 9) << flat[3].toStdString();
    EXPECT_EQ(pack[0], ids["Pack"]);
    EXPECT_EQ(pack[2], QStringLiteral("Pack"));
    EXPECT_EQ(pack[3], ids["Soon"]);

    // Completing the same item twice: the second time reports "unchanged". An unknown id fails
    // with 1.
    const struct {
        QString id;
        int code;
        const char* text;
    } completions[] = {
        {ids["Trip"], 0, "completed"},
        {ids["Trip"], 0, "unchanged"},
        {QStringLiteral("nope"), 1, "no item 'nope'"},
    };
    // The same Trip id is completed twice in a row, so the second run sees the first run's change.
    for (const auto& c : completions) {
        const Result result =
            run({QStringLiteral("activity"), QStringLiteral("done"), QStringLiteral("--id"), c.id});
        EXPECT_EQ(result.code, c.code) << c.text;
        EXPECT_TRUE((c.code == 0 ? result.out : result.err).contains(QLatin1String(c.text)))
            << result.out.toStdString() << result.err.toStdString();
    }

    // Filters with the titles they must show, in order. Trip is not overdue even though it ended
    // in 2020, because it was completed above. Soon is due within the week, and nothing is due
    // today.
    const struct {
        QStringList filter;
        QStringList titles; // the second field of each row, in order
    } dues[] = {
        {{}, tavlo::test::Strings({"Trip", "Old\\nday", "Soon", "Pack"})},
        {{QStringLiteral("--due"), QStringLiteral("overdue")}, {QStringLiteral("Old\\nday")}},
        {{QStringLiteral("--due"), QStringLiteral("week")}, {QStringLiteral("Soon")}},
        {{QStringLiteral("--due"), QStringLiteral("today")}, {}},
    };
    for (const auto& d : dues) {
        QStringList arguments = {QStringLiteral("tasks")};
        arguments << d.filter;
        const Result result = run(arguments);
        ASSERT_EQ(result.code, 0) << result.err.toStdString();
        QStringList shown;
        // The second field of each task row is its title.
        for (const QString& line : Lines(result.out)) {
            shown.append(line.section(QLatin1Char('\t'), 1, 1));
        }
        EXPECT_EQ(shown, d.titles) << d.filter.join(QLatin1Char(' ')).toStdString();
    }
    // Four tasks: every item except the root.
    const QStringList all = Lines(run({QStringLiteral("tasks")}).out);
    ASSERT_EQ(all.size(), 4);
    // The completed Trip comes first and ends with status C, its parent's title, and "completed".
    EXPECT_TRUE(all[0].endsWith(QStringLiteral("\tC\tActivities\tcompleted")))
        << all[0].toStdString();
    // An unknown --due value is a command-line error, and the message lists what is allowed.
    const Result bad =
        run({QStringLiteral("tasks"), QStringLiteral("--due"), QStringLiteral("soon")});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("--due must be"))) << bad.err.toStdString();
}

namespace {

// The rows of the member's stored files: FileUrl, FileSize, IsLocalFile.
struct StoredRow {
    // The stored path, with backslashes as separators, relative to the memberfiles folder.
    QString url;
    // FileSize as stored in the row; tests compare it with the file on disk.
    qint64 size = 0;
    // Set when IsLocalFile is above 0, that is, when the file is a copy under memberfiles rather
    // than a link.
    bool local = false;
};

// Reads every TavloFile row, with no filter by member, in the order the table yields them.
std::vector<StoredRow> StoredRows(tavlo::TSQLiteDatabase& db) {
    std::vector<StoredRow> rows;
    auto table = db.GetTable("select f.FileUrl, f.FileSize, f.IsLocalFile from TavloFile f");
    for (; !table->AtEnd(); table->MoveNext()) {
        rows.push_back(
            {table->ValueAsText(0), table->ValueAsInteger(1), table->ValueAsInteger(2) > 0});
    }
    return rows;
}

// Backslashes become slashes before joining, and cleanPath folds the double slash and any "..".
// For example, "\doc\1001\a.txt" gives <home>/memberfiles/doc/1001/a.txt.
QString StoredPathIn(const QString& home, const QString& url) {
    QString relative = url;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(home + QStringLiteral("/memberfiles/") + relative);
}

// Every file under the files folder, as absolute paths.
QStringList FilesUnder(const QString& folder) {
    // Regular files only, including hidden and system ones, found through every sub-folder.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found.append(QDir::cleanPath(it.next()));
    }
    // Sorted, so it compares equal to the sorted list of stored paths.
    found.sort();
    return found;
}

} // namespace

// document import copies or links a file, and prints the new id.
TEST(CommandLine, DocumentImportCopiesOrLinksAndPrintsTheNewItem) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    // Papers is created at the top, since no --parent is given, so the --category cases below can
    // find it.
    ASSERT_EQ(RunCli({QStringLiteral("category"), QStringLiteral("add"), QStringLiteral("--title"),
                      QStringLiteral("Papers"), QStringLiteral("--user"), QStringLiteral("Ann")},
                     h, pw)
                  .code,
              0);
    // A non-ASCII file name with a space, to check that the name is kept when the file is stored.
    const QString source = h + QString::fromUtf8("/in/年度 报告.txt");
    tavlo::test::WriteFile(source, QString::fromUtf8("第一章").toUtf8());
    const auto import = [&](const QStringList& extra) {
        return RunCli(QStringList{QStringLiteral("document"), QStringLiteral("import"),
                                  QStringLiteral("--user"), QStringLiteral("Ann")} +
                          extra,
                      h, pw);
    };
    // The arguments for a copied import into Papers, reused for the first and second imports.
    const QStringList ids = {QStringLiteral("--file"), source, QStringLiteral("--category"),
                             QStringLiteral("Papers")};
    const Result first = import(ids);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // The id is 32 lower-case hex digits followed by a newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\n$")).match(first.out).hasMatch())
        << first.out.toStdString();
    // The same source again must be stored under a name of its own.
    const Result second = import(ids);
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    // --link keeps a reference to the source instead of a copy.
    const Result linked = import({QStringLiteral("--file"), source, QStringLiteral("--link")});
    ASSERT_EQ(linked.code, 0) << linked.err.toStdString();

    tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
    // The expected stored folder: \doc\<member number>\<year>\<month>\. The month is given by arg
    // with no zero padding.
    const QString day = QStringLiteral("\\doc\\%1\\%2\\%3\\")
                            .arg(tavlo::test::TextOf(db, QStringLiteral("select MemberNo from "
                                                                        "Member where "
                                                                        "DisplayName = 'Ann'")))
                            .arg(QDate::currentDate().year())
                            .arg(QDate::currentDate().month());
    // Joins the file URL, IsLocalFile, IsLink, and whether a category is set, with '|', for the
    // document whose UniqueID was printed.
    const auto rowOf = [&](const Result& result) {
        return tavlo::test::TextOf(
            db, QStringLiteral("select f.FileUrl || '|' || f.IsLocalFile || '|' || d.IsLink || "
                               "'|' || (d.SubjectCategory <> '') from Document d join TavloFile f "
                               "on d.DiskFile = f.ECO_ID where d.UniqueID = ") +
                    tavlo::SqlQuote(result.out.trimmed()));
    };
    // The first copy keeps the source name in the day's folder, is local, is not a link, and has a
    // category.
    EXPECT_EQ(rowOf(first), day + QString::fromUtf8("年度 报告.txt|1|0|1"));
    // The second copy is named with "1" before the extension, because the first name is taken.
    EXPECT_EQ(rowOf(second), day + QString::fromUtf8("年度 报告1.txt|1|0|1"));
    // The linked row has the plain name, is not local, is a link, and has no category.
    EXPECT_EQ(rowOf(linked), day + QString::fromUtf8("年度 报告.txt|0|1|0"));
    // Both copies hold the source's bytes at the stored paths.
    for (const Result* copied : {&first, &second}) {
        const QString url = rowOf(*copied).section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(tavlo::test::ReadFile(StoredPathIn(h, url)),
                  QString::fromUtf8("第一章").toUtf8());
    }
    // Two documents in Papers; the linked one has no category.
    const Result listed =
        RunCli({QStringLiteral("list"), QStringLiteral("documents"), QStringLiteral("--category"),
                QStringLiteral("Papers"), QStringLiteral("--user"), QStringLiteral("Ann")},
               h, pw);
    EXPECT_EQ(Lines(listed.out).size(), 2) << listed.out.toStdString();

    // What is refused stores nothing and says why.
    const struct {
        QStringList arguments;
        int code;
        const char* message;
    } refused[] = {
        {{QStringLiteral("--file"), h + QStringLiteral("/in/missing.txt")}, 1, "does not exist"},
        {{QStringLiteral("--file"), h + QStringLiteral("/in")}, 1, "is not a file"},
        {{QStringLiteral("--file"), source, QStringLiteral("--category"), QStringLiteral("None")},
         1,
         "None"},
        {{QStringLiteral("--link")}, 2, "--file"},
    };
    // Each refused import prints nothing on standard output.
    for (const auto& c : refused) {
        const Result result = import(c.arguments);
        EXPECT_EQ(result.code, c.code) << c.message;
        EXPECT_TRUE(result.err.contains(QLatin1String(c.message))) << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
    }
    // Three documents and three file rows, so the refused imports stored nothing.
    EXPECT_EQ(tavlo::test::CountOf(db, QStringLiteral("select count(*) from Document")), 3);
    EXPECT_EQ(tavlo::test::CountOf(db, QStringLiteral("select count(*) from TavloFile")), 3);
}

// Document imports killed at every stage leave whole items, and the next start removes the rest.
TEST(CommandLine, KilledDocumentImportsLeaveWholeItemsAndTheNextStartCleansUp) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    QProcessEnvironment env = CliEnvironment(h, pw);
    // 48 MB of bytes that differ from block to block, so that a torn copy shows.
    const QString source = h + QStringLiteral("/in/big.pdf");
    // 1 MiB block, written 48 times below.
    QByteArray block(1 << 20, '\0');
    {
        QDir().mkpath(h + QStringLiteral("/in"));
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each block is filled with a letter cycling through 26 letters, and its first 8 bytes are
        // its index zero-padded. Block 27 is 'b' bytes starting "00000027", so a torn copy would
        // change the hash.
        for (int i = 0; i < 48; ++i) {
            block.fill(static_cast<char>('a' + i % 26));
            block.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
            // A short write would leave a smaller source and spoil every later size check.
            ASSERT_EQ(file.write(block), block.size());
        }
    }
    // SHA-256 of the whole source, compared with every stored copy below.
    const QByteArray sourceHash = [&] {
        QFile file(source);
        file.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result();
    }();
    const QStringList arguments = {QStringLiteral("document"), QStringLiteral("import"),
                                   QStringLiteral("--file"),   source,
                                   QStringLiteral("--user"),   QStringLiteral("Ann")};
    // How long a whole import takes on this machine, to spread the kills over it.
    QElapsedTimer clock;
    clock.start();
    // The timed import; its copy is also one of the rows checked below.
    ASSERT_EQ(RunCli(arguments, h, pw).code, 0);
    // Kept at least 40 ms, so the waits don't all become 0.
    const qint64 whole = std::max<qint64>(clock.elapsed(), 40);
    // Unlike the note test, no run here is left to finish for sure; the longest wait is about 1.44
    // times the timed import.
    constexpr int kRuns = 24;
    for (int run = 0; run < kRuns; ++run) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TAVLO_CLI_PATH), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
        // Waits of whole × 3/2 × run / 24. With whole = 800 ms, run 12 waits 600 ms and run 23
        // waits 1150 ms, which is past a full import.
        if (!process.waitForFinished(static_cast<int>(whole * 3 / 2 * run / kRuns))) {
            process.kill();
            ASSERT_TRUE(process.waitForFinished(10000));
        }
    }

    // Checks the database and every stored copy, and returns the sorted paths of the copies.
    const auto checkWholeItems = [&] {
        tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
        // The first row of integrity_check is "ok" on a sound database.
        EXPECT_EQ(db.GetTable("pragma integrity_check")->ValueAsText(0), QStringLiteral("ok"));
        // Each document has its file row and each file row its document.
        EXPECT_EQ(tavlo::test::CountOf(
                      db, QStringLiteral("select count(*) from Document d left join TavloFile f "
                                         "on d.DiskFile = f.ECO_ID where f.ECO_ID is null")),
                  0);
        // No file row is left without its document.
        EXPECT_EQ(tavlo::test::CountOf(
                      db, QStringLiteral("select count(*) from TavloFile f where not exists "
                                         "(select 1 from Document d where d.DiskFile = f.ECO_ID)")),
                  0);
        const std::vector<StoredRow> rows = StoredRows(db);
        QStringList stored;
        for (const StoredRow& row : rows) {
            const QString path = StoredPathIn(h, row.url);
            stored.append(path);
            EXPECT_TRUE(row.local);
            // 48 << 20 is the source's size in bytes.
            EXPECT_EQ(row.size, 48 << 20);
            QFile file(path);
            // A row whose file is missing is reported, and its hash check is skipped.
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "missing " << path.toStdString();
                continue;
            }
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            EXPECT_EQ(hash.result(), sourceHash) << path.toStdString();
        }
        stored.sort();
        return stored;
    };
    // Checked before any cleanup: the rows that exist are already whole.
    checkWholeItems();

    // The next start removes the temporary copies and any copy without rows.
    ASSERT_EQ(RunCli({QStringLiteral("info")}, h).code, 0);
    // The rows are unchanged by the start's cleanup.
    const QStringList stored = checkWholeItems();
    // After info, memberfiles holds exactly the files that rows point to, with no temporary or
    // orphaned copy left.
    EXPECT_EQ(FilesUnder(h + QStringLiteral("/memberfiles")), stored);

    // And an import after them is whole under a name of its own.
    const Result after = RunCli(arguments, h, pw);
    ASSERT_EQ(after.code, 0) << after.err.toStdString();
    const QStringList all = checkWholeItems();
    // One more row, under a name different from every earlier one.
    EXPECT_EQ(all.size(), stored.size() + 1);
    // The files on disk again match the rows.
    EXPECT_EQ(FilesUnder(h + QStringLiteral("/memberfiles")), all);
}

// import files and import folder print a summary and fail when any file failed.
TEST(CommandLine, ImportFilesAndFoldersSummariseAndFailWhenAFileFailed) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    const QString in = h + QStringLiteral("/in");
    tavlo::test::WriteFile(in + QStringLiteral("/a.txt"), "a");
    tavlo::test::WriteFile(in + QStringLiteral("/tree/x.txt"), "x");
    tavlo::test::WriteFile(in + QStringLiteral("/tree/sub/y.pdf"), "y");
    // A named pipe is not a regular file, so the folder imports must report it as failed.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {in + QStringLiteral("/tree/pipe")}), 0);
    // Builds the exact four-line summary the commands print on standard output.
    const auto summary = [](int imported, int copied, int linked, int failed) {
        return QStringLiteral("imported\t%1\ncopied\t%2\nlinked\t%3\nfailed\t%4\n")
            .arg(imported)
            .arg(copied)
            .arg(linked)
            .arg(failed);
    };
    // Case traces: a.txt and a missing file give 1 imported and 1 failed. --link links a.txt. The
    // whole tree copies x.txt and sub/y.pdf and fails on the pipe. With --link-above 0
    // --no-recursive, only the top level is read, x.txt is linked, and the pipe fails. The wrong
    // command lines print no summary.
    const struct {
        QStringList arguments;
        int code;
        QString out;
        const char* err; // a part of standard error; "" for none at all
    } cases[] = {
        {{QStringLiteral("import"), QStringLiteral("files"), in + QStringLiteral("/a.txt"),
          in + QStringLiteral("/missing.txt"), QStringLiteral("--tags"), QStringLiteral("t1, t2")},
         1,
         summary(1, 1, 0, 1),
         "failed\t"},
        {{QStringLiteral("import"), QStringLiteral("files"), in + QStringLiteral("/a.txt"),
          QStringLiteral("--link")},
         0,
         summary(1, 0, 1, 0),
         ""},
        {{QStringLiteral("import"), QStringLiteral("folder"), in + QStringLiteral("/tree"),
          QStringLiteral("--create-categories")},
         1,
         summary(2, 2, 0, 1),
         "is not a file"},
        {{QStringLiteral("import"), QStringLiteral("folder"), in + QStringLiteral("/tree"),
          QStringLiteral("--link-above"), QStringLiteral("0"), QStringLiteral("--no-recursive")},
         1,
         summary(1, 0, 1, 1),
         "pipe"},
        {{QStringLiteral("import"), QStringLiteral("folder"), in + QStringLiteral("/nowhere")},
         1,
         summary(0, 0, 0, 1),
         "does not exist"},
        // Wrong command lines store nothing.
        {{QStringLiteral("import"), QStringLiteral("files")}, 2, QString(), "give the files"},
        {{QStringLiteral("import"), QStringLiteral("files"), in + QStringLiteral("/a.txt"),
          QStringLiteral("--copy"), QStringLiteral("--link")},
         2,
         QString(),
         "exclude each other"},
        {{QStringLiteral("import"), QStringLiteral("folder")}, 2, QString(), "give one folder"},
        {{QStringLiteral("import"), QStringLiteral("folder"), in, QStringLiteral("--link-above"),
          QStringLiteral("lots")},
         2,
         QString(),
         "whole number"},
        {{QStringLiteral("import"), QStringLiteral("files"), in + QStringLiteral("/a.txt"),
          QStringLiteral("--category"), QStringLiteral("None")},
         1,
         QString(),
         "unknown category"},
    };
    // A single home is shared by all cases, so the counts at the end add up across them.
    for (const auto& c : cases) {
        const Result result = run(c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.code, c.code) << line << '\n' << result.err.toStdString();
        EXPECT_EQ(result.out, c.out) << line;
        // An empty err means standard error must be empty entirely, with no progress lines either.
        if (*c.err == '\0') {
            // No progress either: standard error is not a terminal here.
            EXPECT_EQ(result.err, QString()) << line;
        } else {
            EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.err))) << result.err.toStdString();
        }
    }

    // --create-categories built a category chain from the folder names.
    tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
    // The folder's category hangs below the root, the sub-folder's below it.
    EXPECT_EQ(tavlo::test::TextOf(
                  db, QStringLiteral("select p.Title || '/' || c.Title || '/' || s.Title from "
                                     "SubjectCategory s join SubjectCategory c on s.Parent = "
                                     "c.ECO_ID join SubjectCategory p on c.Parent = p.ECO_ID where "
                                     "s.Title = 'sub'")),
              QStringLiteral("My categories/tree/sub"));
    // Two tag rows, from "t1, t2" on the one successful file of the first case.
    EXPECT_EQ(tavlo::test::CountOf(db, QStringLiteral("select count(*) from DocTags")), 2);
    const Result listed = run({QStringLiteral("list"), QStringLiteral("documents")});
    // 1 + 1 + 2 + 1 = 5 documents from the successful imports.
    EXPECT_EQ(Lines(listed.out).size(), 5) << listed.out.toStdString();
    // Every copy is its source's bytes.
    for (const StoredRow& row : StoredRows(db)) {
        // Only local copies are compared; a linked row refers to its source elsewhere.
        if (row.local) {
            EXPECT_EQ(QFileInfo(StoredPathIn(h, row.url)).size(), row.size);
        }
    }
}

// document export never overwrites, and picks a free name next to the existing one.
TEST(CommandLine, DocumentExportWritesACopyUnderAFreeName) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const QString source = h + QStringLiteral("/in/report.pdf");
    tavlo::test::WriteFile(source, "%PDF report");
    const Result imported =
        RunCli({QStringLiteral("document"), QStringLiteral("import"), QStringLiteral("--file"),
                source, QStringLiteral("--user"), QStringLiteral("Ann")},
               h, pw);
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const QString id = imported.out.trimmed();
    const QString to = h + QStringLiteral("/out");
    // A file with the document's name is already in the target folder.
    tavlo::test::WriteFile(to + QStringLiteral("/report.pdf"), "someone else's");
    const auto exportTo = [&](const QString& document) {
        return RunCli({QStringLiteral("document"), QStringLiteral("export"), QStringLiteral("--id"),
                       document, QStringLiteral("--to"), to, QStringLiteral("--user"),
                       QStringLiteral("Ann")},
                      h, pw);
    };
    const Result first = exportTo(id);
    const Result second = exportTo(id);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    // report.pdf is taken, so the first export gets report1.pdf. The second finds report1.pdf
    // taken too and appends another "1", giving report11.pdf.
    EXPECT_EQ(first.out, to + QStringLiteral("/report1.pdf\n"));
    EXPECT_EQ(second.out, to + QStringLiteral("/report11.pdf\n"));
    // The existing file is left as it was.
    EXPECT_EQ(tavlo::test::ReadFile(to + QStringLiteral("/report.pdf")), "someone else's");
    EXPECT_EQ(tavlo::test::ReadFile(to + QStringLiteral("/report11.pdf")), "%PDF report");

    // A well-formed id with no document behind it fails with 1.
    const Result unknown = exportTo(QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("no document"))) << unknown.err.toStdString();
}

// contact edit and delete, addressed by the contact's unique id.
TEST(CommandLine, ContactEditAndDeleteByUniqueId) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    const Result added =
        run({QStringLiteral("contact"), QStringLiteral("add"), QStringLiteral("--first"),
             QStringLiteral("Bob"), QStringLiteral("--email"), QStringLiteral("bob@x.org"),
             QStringLiteral("--office"), QStringLiteral("111")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    const QString id = added.out.trimmed();
    // The printed id is 32 characters long.
    ASSERT_EQ(id.size(), 32);

    // Changes the last name, e-mail and mobile, and sets the group; the first name and office are
    // not given.
    const Result edited =
        run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"), id,
             QStringLiteral("--last"), QString::fromUtf8("\xE7\x8E\x8B"), QStringLiteral("--email"),
             QStringLiteral("new@x.org"), QStringLiteral("--mobile"), QStringLiteral("139"),
             QStringLiteral("--group"), QStringLiteral("Friends")});
    // edit prints the same id it was given.
    ASSERT_EQ(edited.code, 0) << edited.err.toStdString();
    EXPECT_EQ(edited.out.trimmed(), id);
    const QStringList friends = Lines(
        run({QStringLiteral("contacts"), QStringLiteral("--group"), QStringLiteral("Friends")})
            .out);
    ASSERT_EQ(friends.size(), 1);
    // Fields: id, first, last, group, e-mail, mobile, office. The office 111 from the add is kept,
    // so fields not named are left unchanged.
    EXPECT_EQ(friends[0],
              id + QString::fromUtf8("\tBob\t\xE7\x8E\x8B\tFriends\tnew@x.org\t139\t111"));

    // Wrong lines: no field, no id, an unknown id or group, no name left.
    EXPECT_EQ(
        run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"), id}).code,
        2);
    // No --id is a command-line error, code 2.
    EXPECT_EQ(run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--first"),
                   QStringLiteral("X")})
                  .code,
              2);
    // An unknown id fails while working, code 1.
    const Result unknown =
        run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"),
             QStringLiteral("nope"), QStringLiteral("--first"), QStringLiteral("X")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("no contact 'nope'")))
        << unknown.err.toStdString();
    // An unknown group fails with 1.
    EXPECT_EQ(run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"), id,
                   QStringLiteral("--group"), QStringLiteral("Nobody")})
                  .code,
              1);
    // Emptying both names is refused with the wizard's message.
    const Result nameless =
        run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"), id,
             QStringLiteral("--first"), QString(), QStringLiteral("--last"), QString()});
    EXPECT_EQ(nameless.code, 1);
    EXPECT_TRUE(nameless.err.contains(QStringLiteral("Pleae input first name or last name.")))
        << nameless.err.toStdString();
    // Out of its group again with an empty title.
    ASSERT_EQ(run({QStringLiteral("contact"), QStringLiteral("edit"), QStringLiteral("--id"), id,
                   QStringLiteral("--group"), QString()})
                  .code,
              0);
    // The empty group title took the contact out of Friends.
    EXPECT_TRUE(Lines(run({QStringLiteral("contacts"), QStringLiteral("--group"),
                           QStringLiteral("Friends")})
                          .out)
                    .isEmpty());

    // Deleted with its parts; a second delete finds nothing.
    const Result deleted =
        run({QStringLiteral("contact"), QStringLiteral("delete"), QStringLiteral("--id"), id});
    ASSERT_EQ(deleted.code, 0) << deleted.err.toStdString();
    // delete prints exactly "deleted" followed by a newline.
    EXPECT_EQ(deleted.out, QStringLiteral("deleted\n"));
    // The member's own contact is left.
    EXPECT_FALSE(run({QStringLiteral("contacts")}).out.contains(id));
    {
        // None of the four child tables may keep a row whose contact is gone.
        tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
        for (const char* table : {"ContactEmail", "ContactPhone", "ContactIM", "ContactAddress"}) {
            // The member's own contact keeps its e-mail row; Bob's are gone.
            EXPECT_EQ(tavlo::test::CountOf(db, QStringLiteral("select count(*) from ") +
                                                   QLatin1String(table) +
                                                   QStringLiteral(" where Contact not in"
                                                                  " (select ECO_ID from Contact)")),
                      0)
                << table;
        }
    }
    // A second delete of the same id finds nothing.
    const Result again =
        run({QStringLiteral("contact"), QStringLiteral("delete"), QStringLiteral("--id"), id});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("no contact"))) << again.err.toStdString();
    // delete without --id is a command-line error.
    EXPECT_EQ(run({QStringLiteral("contact"), QStringLiteral("delete")}).code, 2);
}

// search across notes, document text, and contacts.
TEST(CommandLine, SearchFindsNotesAndTheTextInsideADocumentsFile) {
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    // A const list plus the extra pair, so the caller's list is left as it is.
    const auto run = [&](const QStringList& arguments) {
        return RunCli(arguments + QStringList{QStringLiteral("--user"), QStringLiteral("Ann")}, h,
                      pw);
    };
    ASSERT_EQ(run({QStringLiteral("note"), QStringLiteral("add"), QStringLiteral("--title"),
                   QStringLiteral("Trip"), QStringLiteral("--content"),
                   QString::fromUtf8("<p>我们去北京旅游</p>")})
                  .code,
              0);
    // MakePdf builds a PDF whose text holds the marker word, to check that text is read from
    // inside the file.
    const QString pdf = h + QStringLiteral("/in/scan.pdf");
    tavlo::test::WriteFile(pdf, tavlo::test::MakePdf("Hello zebracorn world"));
    const Result imported =
        run({QStringLiteral("document"), QStringLiteral("import"), QStringLiteral("--file"), pdf});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const QString documentId = imported.out.trimmed();
    ASSERT_EQ(run({QStringLiteral("contact"), QStringLiteral("add"), QStringLiteral("--first"),
                   QStringLiteral("Zelda"), QStringLiteral("--email"),
                   QStringLiteral("zelda@example.org")})
                  .code,
              0);

    struct Case {
        QStringList arguments;
        int code;
        QString out;
        QString err; // a part of standard error
    };
    // Each case gives a code, an exact output when out is not empty, and a part of standard error.
    // "zebracorn" prints kind, id, file name, and a snippet with the match in brackets. A search
    // with no hit still ends with 0 and says "no match". The stray quote and parenthesis must not
    // break the query.
    const Case cases[] = {
        {{QStringLiteral("zebracorn")},
         0,
         QStringLiteral("document\t") + documentId +
             QStringLiteral("\tscan.pdf\tHello [zebracorn] world\n"),
         {}},
        {{QString::fromUtf8("北京"), QStringLiteral("--kind"), QStringLiteral("note")}, 0, {}, {}},
        {{QString::fromUtf8("北京"), QStringLiteral("--kind"), QStringLiteral("document")},
         0,
         {},
         QStringLiteral("no match")},
        {{QStringLiteral("\"(zebra"), QStringLiteral("--limit"), QStringLiteral("1")}, 0, {}, {}},
        {{QStringLiteral("example.org"), QStringLiteral("--kind"), QStringLiteral("contact")},
         0,
         {},
         {}},
        {{QStringLiteral("x"), QStringLiteral("--kind"), QStringLiteral("photo")},
         2,
         {},
         QStringLiteral("--kind")},
        {{QStringLiteral("x"), QStringLiteral("--limit"), QStringLiteral("0")},
         2,
         {},
         QStringLiteral("--limit")},
        {{}, 2, {}, QStringLiteral("give the words")},
        {{QStringLiteral("--reindex")}, 0, {}, QStringLiteral("indexing")},
    };
    // Each case is prefixed with `search` and run in table order on the same data.
    for (const Case& c : cases) {
        const Result result = run(QStringList{QStringLiteral("search")} + c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.code, c.code) << line << result.err.toStdString();
        if (!c.out.isEmpty()) {
            EXPECT_EQ(result.out, c.out) << line;
        }
        // An empty err is contained in any text, so only the cases that give one test standard
        // error.
        EXPECT_TRUE(result.err.contains(c.err)) << line << result.err.toStdString();
    }
    const Result chinese = run({QStringLiteral("search"), QString::fromUtf8("北京")});
    // With no --kind, the note hit is printed as a note row.
    EXPECT_TRUE(chinese.out.startsWith(QStringLiteral("note\t"))) << chinese.out.toStdString();
    // The matched text is shown in brackets.
    EXPECT_TRUE(chinese.out.contains(QString::fromUtf8("[北京]"))) << chinese.out.toStdString();
    const Result contact = run({QStringLiteral("search"), QStringLiteral("example.org")});
    EXPECT_TRUE(contact.out.startsWith(QStringLiteral("contact\t"))) << contact.out.toStdString();
    // Contacts are found by their e-mail domain, and the row shows the first name.
    EXPECT_TRUE(contact.out.contains(QStringLiteral("\tZelda\t"))) << contact.out.toStdString();
    const Result limited = run({QStringLiteral("search"), QStringLiteral("\"(zebra")});
    // Even with the query characters, the document is the first hit.
    EXPECT_TRUE(limited.out.startsWith(QStringLiteral("document\t"))) << limited.out.toStdString();
}

// note import turns pages and text files into notes and names each file that failed.
TEST(CommandLine, NoteImportStoresPagesAndTextFilesAndNamesWhatFailed) {
    QTemporaryDir home;
    QTemporaryDir pages;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const QString page = pages.filePath(QStringLiteral("trip.htm"));
    const QString text = pages.filePath(QStringLiteral("shopping list.txt"));
    // A page with a UTF-8 byte-order mark and an entity in its title, and a text file whose "<2>"
    // must stay text.
    tavlo::test::WriteFile(page, "\xEF\xBB\xBF<html><head><title>Trip &amp; plan</title></head>"
                                 "<body>\n<p>去北京</p>\n</body></html>");
    tavlo::test::WriteFile(text, "milk <2>\nbread");
    const QString missing = pages.filePath(QStringLiteral("gone.htm"));
    const Result imported = RunCli({QStringLiteral("note"), QStringLiteral("import"), page, text,
                                    missing, QStringLiteral("--tags"), QStringLiteral("imported"),
                                    QStringLiteral("--user"), QStringLiteral("Ann")},
                                   h, pw);
    // One missing file makes the whole command end with 1.
    EXPECT_EQ(imported.code, 1) << "a file failed";
    // The summary counts both the stored notes and the failed files.
    EXPECT_EQ(imported.out.trimmed(), QStringLiteral("2 notes imported, 1 files failed"));
    // The missing file is named on standard error.
    EXPECT_TRUE(imported.err.contains(missing)) << imported.err.toStdString();

    const Result listed =
        RunCli({QStringLiteral("list"), QStringLiteral("notes"), QStringLiteral("--tag"),
                QStringLiteral("imported"), QStringLiteral("--user"), QStringLiteral("Ann")},
               h, pw);
    ASSERT_EQ(listed.code, 0) << listed.err.toStdString();
    // A page's note takes the page title with the entity decoded.
    EXPECT_TRUE(listed.out.contains(QStringLiteral("\tTrip & plan\t"))) << listed.out.toStdString();
    // A text file's note takes the file name without its extension.
    EXPECT_TRUE(listed.out.contains(QStringLiteral("\tshopping list\t")))
        << listed.out.toStdString();
    // The page body text can be searched after import.
    const Result found = RunCli({QStringLiteral("search"), QString::fromUtf8("北京"),
                                 QStringLiteral("--user"), QStringLiteral("Ann")},
                                h, pw);
    EXPECT_TRUE(found.out.contains(QStringLiteral("Trip & plan"))) << found.out.toStdString();
}

namespace {

// lstat does not follow a symbolic link. The mode is masked with 07777, so setuid, setgid and
// sticky bits count too. A path that cannot be read gives 0, which fails any expected mode.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// A second local account reads nothing of the data home or of a backup:
// after a first start, an import and a backup under a umask of 022, every
// folder is 0700 and every file 0600.
TEST(CommandLine, TheDataHomeAndBackupsAreTheOwnersAloneUnderAnOpenUmask) {
    // The data home and backups are kept private even when the umask would allow others to read
    // them.
    QTemporaryDir home;
    // A folder that does not exist yet, so the CLI creates it under the umask set below.
    const QString h = home.path() + QStringLiteral("/home");
    const QString pw = QStringLiteral("pw");
    // The umask is set in the test process and inherited by every child started before it is
    // restored.
    const mode_t old = ::umask(022);
    ASSERT_TRUE(AddAnn(h, pw));
    const QString in = home.path() + QStringLiteral("/in");
    tavlo::test::WriteFile(in + QStringLiteral("/open.txt"), "open");
    ::chmod(QFile::encodeName(in + QStringLiteral("/open.txt")).constData(), 0644);
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    // The source file is 0644, so copies must not keep its mode.
    const Result imported = run({QStringLiteral("import"), QStringLiteral("folder"), in});
    const QString saved = home.path() + QStringLiteral("/saved");
    QDir().mkpath(saved);
    // The backup runs under the same umask.
    const Result backup = run({QStringLiteral("backup"), QStringLiteral("--to"), saved});
    ::umask(old);
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    ASSERT_EQ(backup.code, 0) << backup.err.toStdString();
    // The home itself is 0700.
    EXPECT_EQ(ModeOf(h), 0700u);
    // Every entry below the home and below the backup's product folder is checked, hidden ones
    // included.
    for (const QString& root : QStringList{h, saved + QStringLiteral("/Tavlo Desktop")}) {
        EXPECT_EQ(ModeOf(root), 0700u) << root.toStdString();
        int files = 0;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const bool folder = QFileInfo(path).isDir();
            files += folder ? 0 : 1;
            EXPECT_EQ(ModeOf(path), folder ? 0700u : 0600u) << path.toStdString();
        }
        // At least three files under each root, so the walk really checked something.
        EXPECT_GE(files, 3) << root.toStdString();
    }
}

// Every file of a folder is imported or named as failed, whatever its name's
// bytes; a link out of the folder is passed by, or followed when asked; a
// folder imported again can skip what is stored already.
TEST(CommandLine, ImportFolderTakesEveryNameAndLeavesLinksOutAlone) {
    // Import folder copes with file names that are not UTF-8, skips links out of the folder, and
    // can skip what is already stored.
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const auto run = [&](QStringList arguments) {
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        return RunCli(arguments, h, pw);
    };
    const QString in = h + QStringLiteral("/in");
    QDir().mkpath(in);
    tavlo::test::WriteFile(in + QStringLiteral("/ok.txt"), "ok");
    // Both names are not valid UTF-8, so they are made with open() on the raw bytes. Each file
    // holds its own name's bytes, and O_EXCL fails if the name already exists.
    for (const QByteArray& name : {QByteArray("caf\xe9.txt"), QByteArray("\xff.txt")}) {
        const int fd = ::open(QByteArray(QFile::encodeName(in) + '/' + name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, name.constData(), static_cast<size_t>(name.size())), name.size());
        ::close(fd);
    }
    tavlo::test::WriteFile(h + QStringLiteral("/secret.txt"), "secret");
    // out.txt is a symbolic link to a file outside the imported folder.
    ASSERT_TRUE(QFile::link(h + QStringLiteral("/secret.txt"), in + QStringLiteral("/out.txt")));

    const Result first = run({QStringLiteral("import"), QStringLiteral("folder"), in});
    EXPECT_EQ(first.code, 0) << first.err.toStdString();
    // ok.txt and the two odd names are copied: 3 files. The link is not counted as a failure.
    EXPECT_EQ(first.out, QStringLiteral("imported\t3\ncopied\t3\nlinked\t0\nfailed\t0\n"));
    // The passed-by link is reported as "skipped" on standard error.
    EXPECT_TRUE(first.err.startsWith(QStringLiteral("skipped\t") + in + QStringLiteral("/out.txt")))
        << first.err.toStdString();

    // --skip-stored passes by the three files already stored, and --follow-links now imports the
    // link's target.
    const Result again = run({QStringLiteral("import"), QStringLiteral("folder"), in,
                              QStringLiteral("--skip-stored"), QStringLiteral("--follow-links")});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    // One new copy plus an extra "skipped" line counting the three.
    EXPECT_EQ(again.out,
              QStringLiteral("imported\t1\ncopied\t1\nlinked\t0\nfailed\t0\nskipped\t3\n"));
    // Qt cannot list these names to remove them with the folder.
    for (const QByteArray& name : {QByteArray("caf\xe9.txt"), QByteArray("\xff.txt")}) {
        ::unlink(QByteArray(QFile::encodeName(in) + '/' + name).constData());
    }
}

// An empty --category or --group names nothing: it fails instead of taking
// the first one.
TEST(CommandLine, AnEmptyCategoryOrGroupIsRefused) {
    // An empty or blank --category or --group is refused instead of matching something.
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    tavlo::test::WriteFile(h + QStringLiteral("/a.txt"), "a");
    // A blank " " counts as empty just like an empty string.
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {{QStringLiteral("import"), QStringLiteral("files"), h + QStringLiteral("/a.txt"),
          QStringLiteral("--category"), QString()},
         "--category is empty"},
        {{QStringLiteral("import"), QStringLiteral("folder"), h, QStringLiteral("--category"),
          QStringLiteral(" ")},
         "--category is empty"},
        {{QStringLiteral("contacts"), QStringLiteral("export"), QStringLiteral("--to"),
          h + QStringLiteral("/c.vcf"), QStringLiteral("--group"), QString()},
         "--group is empty"},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        arguments << QStringLiteral("--user") << QStringLiteral("Ann");
        const Result result = RunCli(arguments, h, pw);
        // Code 1: these are refused while working, not while parsing.
        EXPECT_EQ(result.code, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1String(c.err))) << result.err.toStdString();
    }
    tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
    // No document was stored and no card file written.
    EXPECT_EQ(tavlo::test::CountOf(db, QStringLiteral("select count(*) from Document")), 0);
    EXPECT_FALSE(QFileInfo::exists(h + QStringLiteral("/c.vcf")));
}

// contacts export writes a new file; an existing one only with --force, and
// never through a symbolic link.
TEST(CommandLine, ContactsExportNeitherOverwritesNorFollowsALink) {
    // contacts export refuses an existing file without --force, and refuses a symbolic link even
    // with it.
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    const auto exportTo = [&](const QString& path, bool force = false) {
        QStringList arguments = {QStringLiteral("contacts"), QStringLiteral("export"),
                                 QStringLiteral("--to"),     path,
                                 QStringLiteral("--user"),   QStringLiteral("Ann")};
        if (force) {
            arguments << QStringLiteral("--force");
        }
        return RunCli(arguments, h, pw);
    };
    const QString out = h + QStringLiteral("/cards.vcf");
    tavlo::test::WriteFile(out, "mine");
    // The file exists and --force is not given, so the export refuses, and the message names the
    // option.
    const Result refused = exportTo(out);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    EXPECT_EQ(tavlo::test::ReadFile(out), "mine");
    EXPECT_EQ(exportTo(out, true).code, 0);
    // With --force the file is rewritten with the cards.
    EXPECT_NE(tavlo::test::ReadFile(out), "mine");

    const QString victim = h + QStringLiteral("/victim.txt");
    tavlo::test::WriteFile(victim, "victim");
    const QString link = h + QStringLiteral("/link.vcf");
    ASSERT_TRUE(QFile::link(victim, link));
    // Refused both with and without --force, and the message names the link.
    for (const bool force : {false, true}) {
        const Result result = exportTo(link, force);
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("symbolic link")))
            << result.err.toStdString();
    }
    // The link's target is left as it was.
    EXPECT_EQ(tavlo::test::ReadFile(victim), "victim");
    const QString fresh = h + QStringLiteral("/new.vcf");
    // A path that does not exist is written without --force.
    EXPECT_EQ(exportTo(fresh).code, 0);
    EXPECT_TRUE(QFileInfo(fresh).isFile());
}

// A stored path that climbs out of the files folder is refused by document
// export, with a message that says so, and nothing outside is copied.
TEST(CommandLine, DocumentExportRefusesAStoredPathThatLeadsOutside) {
    // document export refuses a stored path that leads out of the files folder.
    QTemporaryDir home;
    const QString h = home.path();
    const QString pw = QStringLiteral("pw");
    ASSERT_TRUE(AddAnn(h, pw));
    // On this platform a backslash is an ordinary name character, so this is one file in /in with
    // an odd name, not a path that climbs.
    const QString source = h + QStringLiteral("/in/..\\..\\..\\..\\..\\victim.txt");
    tavlo::test::WriteFile(source, "the copy");
    // A real file at the data home's top that no export may read.
    tavlo::test::WriteFile(h + QStringLiteral("/victim.txt"), "outside");
    const Result imported =
        RunCli({QStringLiteral("document"), QStringLiteral("import"), QStringLiteral("--file"),
                source, QStringLiteral("--user"), QStringLiteral("Ann")},
               h, pw);
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    const QString id = imported.out.trimmed();
    const auto exportTo = [&](const QString& to) {
        return RunCli({QStringLiteral("document"), QStringLiteral("export"), QStringLiteral("--id"),
                       id, QStringLiteral("--to"), to, QStringLiteral("--user"),
                       QStringLiteral("Ann")},
                      h, pw);
    };
    // The copy was stored under a plain name: its export is the copy.
    const Result plain = exportTo(h + QStringLiteral("/out1"));
    // The odd name was stored as one plain name, so its export is the copy.
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    EXPECT_EQ(tavlo::test::ReadFile(plain.out.trimmed()), "the copy");

    // A row stored by an older program with the name as it was.
    {
        // Under memberfiles the path goes four folders down and then five ".." parts up, which
        // lands on <home>/victim.txt.
        tavlo::TSQLiteDatabase db(h + QStringLiteral("/appdata/tavlo.s3db"));
        db.ExecSQL(
            "update TavloFile set FileUrl = '\\doc\\1\\2026\\12\\..\\..\\..\\..\\..\\victim.txt'");
    }
    // Code 1 with "refused", and nothing printed on standard output.
    const Result refused = exportTo(h + QStringLiteral("/out2"));
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("refused"))) << refused.err.toStdString();
    EXPECT_EQ(refused.out, QString());
    // No file was written to the export folder.
    EXPECT_TRUE(QDir(h + QStringLiteral("/out2")).entryList(QDir::Files).isEmpty());
}
