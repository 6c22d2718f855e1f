// The fuzzer's harness replayed in every build: the seed session files and a fixed set of damaged
// variants of them go through every reader of the record.
#include "tests/fuzz/session_fuzz_harness.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <random>

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void seedsAndDamagedVariantsReadSafely()
    {
        const QDir corpus(QStringLiteral(VISTREL_FUZZ_CORPUS));
        const QStringList seeds = corpus.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 3);
        std::mt19937 rng(1215);
        int inputs = 0;
        for (const QString& name : seeds) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray seed = file.readAll();
            auto run = [&](const QByteArray& bytes) {
                FuzzSessionBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size()));
                ++inputs;
            };
            run(seed);
            run(seed.left(seed.size() / 2));
            for (int variant = 0; variant < 40; ++variant) {
                QByteArray bytes = seed;
                std::uniform_int_distribution<int> at(0, static_cast<int>(bytes.size()) - 1);
                const int changes = 1 + variant % 8;
                for (int c = 0; c < changes; ++c) {
                    const int i = at(rng);
                    switch (variant % 4) {
                    case 0: bytes[i] = static_cast<char>(bytes[i] ^ (1 << (rng() % 8))); break;
                    case 1: bytes[i] = static_cast<char>(rng()); break;
                    case 2:  // a word of all ones: -1 as an int32, NaN as a single
                        for (int k = 0; k < 4 && i + k < bytes.size(); ++k)
                            bytes[i + k] = static_cast<char>(0xFF);
                        break;
                    default:  // +Inf as a single, huge as an int32
                        if (i + 4 <= bytes.size()) {
                            bytes[i] = 0;
                            bytes[i + 1] = 0;
                            bytes[i + 2] = static_cast<char>(0x80);
                            bytes[i + 3] = 0x7F;
                        }
                    }
                }
                run(bytes);
            }
        }
        QVERIFY(inputs >= 3 * 42);
    }
};

QTEST_MAIN(FuzzCorpusTest)
#include "fuzz_corpus_test.moc"
