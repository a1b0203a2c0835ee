/*
 * Tests the settings layer. TQelParams reads typed fields through a TApplParams store, and Save
 * writes them back, either to an INI file or to native settings storage. Before each test the
 * fixture points the store at a temporary folder, turns saving on exit off and registers the
 * parameter values, so every TQelParams built afterwards reads that file. The last test uses
 * TIniFile alone: case-blind lookup, number parsing with fallbacks, and appending new keys and
 * sections when the file is updated.
 */
#include "core/appl_params.h"
#include "core/ini_file.h"

#include "support/test_support.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavlo;
using tavlo::test::ReadFile;
using tavlo::test::WriteFile;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // With the Global location and no ini folder set, the file sits in ProgramFolder, which
        // IniPath mirrors.
        store.Location = TParamLocation::Global;
        store.SaveOnExit = false;
        store.ProgramFolder = dir.path();
        // Registers the sections, keys and defaults on the store; each TQelParams built from it
        // reads these, as the defaults in the first test show.
        TQelParams::RegisterValues(store);
    }
    QString IniPath() const { return dir.filePath(QStringLiteral("Global.ini")); }

    QTemporaryDir dir;
    TApplParams store;
};

} // namespace

TEST_F(Settings, FreshInstallationGivesDefaultsAndSaveWritesEverySection) {
    TQelParams params(store);
    EXPECT_EQ(params.ProxyHTTPPort, QStringLiteral("8080"));
    EXPECT_FALSE(params.UseProxy);
    EXPECT_EQ(params.ProxyType, QString());
    EXPECT_EQ(params.ImportLinkSize, 0);
    EXPECT_FALSE(params.NeedTag);

    // With no file present, Save creates it and writes each registered section exactly once.
    params.Save();
    const QString text = QString::fromUtf8(ReadFile(IniPath()));
    for (const char* section :
         {"[Proxy]", "[SOCKS5]", "[HTTP_Proxy]", "[Data]", "[General]", "[DataEntry]", "[Media]"}) {
        EXPECT_EQ(text.count(QLatin1String(section)), 1) << section;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Port=8080")));
    EXPECT_TRUE(text.contains(QStringLiteral("ImportLinkSize=0")));
}

TEST_F(Settings, HandWrittenIniFileIsReadAsTheDesktopAlwaysDid) {
    // Covers a leading comment, CR LF line ends, a lower-case section name, spaces and quotes
    // around a value, non-ASCII text with an equals sign in a value, and a key with an empty
    // value.
    WriteFile(IniPath(), "; kept by hand\r\n"
                         "[General]\r\n"
                         "StartModule=Activities, Notes\r\n"
                         "PageTab = \"tab one\" \r\n"
                         "\r\n"
                         "[proxy]\r\n"
                         "USEPROXY=-1\r\n"
                         "ProxyType=HTTP_Proxy\r\n"
                         "[DataEntry]\r\n"
                         "NeedTitle=2\r\n"
                         "NeedCategory=1\r\n"
                         "NeedTag=yes\r\n"
                         "[Data]\r\n"
                         "ImportLinkSize=$10\r\n"
                         "BackupDataDir=/home/\xE7\x94\xA8\xE6\x88\xB7/backup=old\r\n"
                         "[HTTP_Proxy]\r\n"
                         "Port=\r\n");
    TQelParams params(store);
    EXPECT_EQ(params.StartModule, QStringLiteral("Activities, Notes")); // a comma is no list
    EXPECT_EQ(params.PageTab, QStringLiteral("tab one"));
    EXPECT_TRUE(params.UseProxy);   // -1 reads as true
    EXPECT_FALSE(params.NeedTitle); // 2 reads as false
    EXPECT_TRUE(params.NeedCategory);
    EXPECT_FALSE(params.NeedTag); // not a number: the default
    EXPECT_EQ(params.ProxyType, QStringLiteral("HTTP_Proxy"));
    // $10 is read as hexadecimal, giving 16.
    EXPECT_EQ(params.ImportLinkSize, 16);
    EXPECT_EQ(params.BackupDataDir, QString::fromUtf8("/home/\xE7\x94\xA8\xE6\x88\xB7/backup=old"));
    EXPECT_EQ(params.ProxyHTTPPort, QString()); // present but empty is not absent

    // A save keeps the comment, the line ends and the existing order.
    params.NeedTag = true;
    params.MediaType = QStringLiteral("mp3");
    // The new Media section goes at the end; existing lines keep their places and their CR LF
    // ends.
    params.Save();
    const QByteArray saved = ReadFile(IniPath());
    EXPECT_TRUE(
        saved.startsWith("; kept by hand\r\n[General]\r\nStartModule=Activities, Notes\r\n"));
    EXPECT_FALSE(saved.contains("\n\n")) << "every line ends in CR LF";
    EXPECT_TRUE(saved.contains("NeedTag=1\r\n"));
    EXPECT_TRUE(saved.contains("[Media]\r\nMediaType=mp3\r\n"));

    // Reading back shows that the rewritten NeedTag=1 and the untouched USEPROXY=-1 both read as
    // true.
    TQelParams again(store);
    EXPECT_TRUE(again.NeedTag);
    EXPECT_TRUE(again.UseProxy);
    EXPECT_EQ(again.MediaType, QStringLiteral("mp3"));
    EXPECT_EQ(again.StartModule, QStringLiteral("Activities, Notes"));
}

TEST_F(Settings, ValuesWithoutAPropertyAreSkippedAndFoldersAreMade) {
    // No TQelParams property matches this value, so it is neither read nor written, and no [Extra]
    // section appears.
    store.AddValue(QStringLiteral("NoSuchProperty"), QStringLiteral("Key"), QStringLiteral("Extra"),
                   QStringLiteral("x"));
    // The nested folder does not exist yet; Save creates a/b/c before it writes Global.ini there.
    store.InifileDirectory = dir.filePath(QStringLiteral("a/b/c"));
    TQelParams params(store);
    params.BackupDataDir = QStringLiteral("/media/backup");
    params.Save();
    EXPECT_EQ(store.IniFileName(), dir.filePath(QStringLiteral("a/b/c/Global.ini")));
    const QByteArray saved = ReadFile(store.IniFileName());
    EXPECT_TRUE(saved.contains("BackupDataDir=/media/backup"));
    EXPECT_FALSE(saved.contains("[Extra]"));
}

TEST_F(Settings, NativeStorageRoundTrip) {
    // Native storage is redirected into the temporary folder, so no real user settings are
    // touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("native")));
    store.SaveTo = TSaveLocation::Registry;
    store.Location = TParamLocation::User;
    store.RegistryMainKey = QStringLiteral("Software\\Tavlo");
    {
        // The first object saves and goes out of scope before a second one reads the same store.
        TQelParams params(store);
        EXPECT_EQ(params.ProxyHTTPPort, QStringLiteral("8080"));
        params.UseProxy = true;
        params.StartModule = QStringLiteral("a, b");
        params.ImportLinkSize = 7;
        params.Save();
    }
    TQelParams params(store);
    EXPECT_TRUE(params.UseProxy);
    EXPECT_EQ(params.StartModule, QStringLiteral("a, b"));
    EXPECT_EQ(params.ImportLinkSize, 7);
}

TEST(IniFile, KeysAndSectionsIgnoreCaseAndNumbersFallBackToTheDefault) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    // Holds a key before any section, one key spelt in two cases, and numbers in hex, negative,
    // float and malformed forms.
    WriteFile(path, "top=ignored\n[S]\nA=1\na=2\nHex=0x1F\nNeg=-12\nF=2.5\nBad=12abc\n");
    TIniFile ini(path);
    // s finds section S, and A finds the first of A and a, so the result is 1, not 2.
    EXPECT_EQ(ini.ReadString(QStringLiteral("s"), QStringLiteral("A"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("hex"), 0), 31);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("Neg"), 0), -12);
    // 12abc is not a whole number, so the default 5 is returned.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("Bad"), 5), 5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("F"), 0), 2.5);
    // top comes before any section, so it belongs to none, not to General.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("General"), QStringLiteral("top")));

    ini.WriteString(QStringLiteral("s"), QStringLiteral("NEW"), QStringLiteral("v"));
    ini.WriteString(QStringLiteral("Other"), QStringLiteral("k"), QStringLiteral("w"));
    ini.UpdateFile();
    // NEW=v is appended after the last line of S, and the unknown section Other is added at the
    // end after a blank line.
    EXPECT_EQ(ReadFile(path),
              QByteArray("top=ignored\n[S]\nA=1\na=2\nHex=0x1F\nNeg=-12\nF=2.5\nBad=12abc\n"
                         "NEW=v\n\n[Other]\nk=w\n"));
}
