// The screen fuzzer's harness replayed in every build: the hand-made seed session files and a fixed set
// of damaged variants of them go through every screen that reads the record (the inputs the fuzzers
// found go through the window-free harness, which is fast enough for all of them).
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/session_fuzz_harness.h"

#include <QTest>

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void seedsAndDamagedVariantsReadSafely()
    {
        const int inputs = ForEachReplayInput(VISTREL_FUZZ_CORPUS, Replay::Seeds, [](const std::string& bytes) {
            FuzzSessionBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        });
        QVERIFY(inputs >= 3 * 42);
    }
};

QTEST_MAIN(FuzzCorpusTest)
#include "screens_corpus_test.moc"
