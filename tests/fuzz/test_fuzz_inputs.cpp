#include "fuzz_entries.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// Every seed of the fuzzers and every input that once broke a reader goes
// through its reader again; a reader that crashes or hangs fails the suite.
TEST(FuzzInputs, EverySeedAndEveryFormerCrasherIsReadSafely) {
    int replayed = 0;
    for (const auto& [name, entry] : tavlo::fuzz::Entries()) {
        for (const char* folder : {"corpus", "regressions"}) {
            const QDir inputs(QStringLiteral(TAVLO_FUZZ_INPUTS "/") + QLatin1String(folder) +
                              QLatin1Char('/') + QLatin1String(name));
            for (const QFileInfo& file : inputs.entryInfoList(QDir::Files)) {
                const QByteArray bytes = tavlo::test::ReadFile(file.filePath());
                SCOPED_TRACE(file.filePath().toStdString());
                EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())),
                          0);
                ++replayed;
            }
        }
    }
    EXPECT_GE(replayed, static_cast<int>(tavlo::fuzz::Entries().size()));
}
