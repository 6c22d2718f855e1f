// Grading a class of 200 session files and building its class page, each beside reading the 200 files.
// The sessions come from simulated careful students (20 distinct ones, each copied ten times).
#include "model/unknown_analysis.h"
#include "session/session_record.h"
#include "tools/careful_student/careful_student.h"
#include "tools/admin/grade_report.h"
#include "tests/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Times reading, grading and page building over one shared folder of session files. The first call
// of theClass plays the students and copies their files, and later benchmarks reuse that folder
// until the program ends. gradeAll loads each file and analyses its unknown, and its result feeds
// either the CSV or the class page. The read benchmark makes the same loads without the analysis,
// so the gap between the two times is the cost of the analysis and the CSV.
constexpr int ClassSize = 200;
constexpr int DistinctStudents = 20;

struct ClassFolder {
    ClassFolder()
    {
        dir = MakeScratchFolder("grade-bench");
        // The students' files are expected under Sessions in the scratch folder, so the working
        // directory moves there while they play and is put back at the end.
        const fs::path previous = fs::current_path();
        fs::create_directories(dir / "Sessions");
        fs::current_path(dir);
        for (int i = 0; i < DistinctStudents; ++i) {
            CarefulStudentPlan plan;
            plan.reference = "S" + std::to_string(i);
            // The mixture differs from student to student: number 3 gets 15, 85 and 111 % 101 =
            // 10, number 19 gets 95, 5 and 703 % 101 = 97.
            plan.unknownUmol = {static_cast<float>(i * 5), static_cast<float>(100 - i * 5),
                                static_cast<float>((i * 37) % 101)};
            plan.seed = 100 + i;
            PlayCarefulStudent(plan);
        }
        for (int i = 0; i < ClassSize; ++i) {
            const fs::path copy = dir / "Sessions" / ("C" + std::to_string(i) + ".kvl");
            fs::copy_file(dir / "Sessions" / ("S" + std::to_string(i % DistinctStudents) + ".kvl"), copy);
            // Only the copies are listed, so the 20 originals in the same folder don't add to the
            // 200.
            files.push_back(copy.string());
        }
        fs::current_path(previous);
    }
    ~ClassFolder() { fs::remove_all(dir); }
    fs::path dir;
    std::vector<std::string> files;
};

ClassFolder& theClass()
{
    static ClassFolder folder;
    return folder;
}

void BM_Read200Files(benchmark::State& state)
{
    const ClassFolder& c = theClass();
    auto record = std::make_unique<SessionRecord>();
    for (auto _ : state)
        for (const std::string& file : c.files)
            benchmark::DoNotOptimize(LoadRecordFile(file, *record));
}
BENCHMARK(BM_Read200Files)->Unit(benchmark::kMillisecond);

std::vector<GradedSession> gradeAll(const ClassFolder& c)
{
    // One heap record is overwritten by each load, so the results are copied out before the next
    // file.
    auto record = std::make_unique<SessionRecord>();
    std::vector<GradedSession> graded;
    graded.reserve(c.files.size());
    for (const std::string& file : c.files) {
        LoadRecordFile(file, *record);
        GradedSession s;
        s.reference = record->reference.str();
        s.studentName = record->studentName.str();
        s.analysis = AnalyseUnknown(*record);
        graded.push_back(std::move(s));
    }
    return graded;
}

// Reading and grading the 200 files, and the CSV of the results.
void BM_Grade200Sessions(benchmark::State& state)
{
    const ClassFolder& c = theClass();
    for (auto _ : state) {
        const std::vector<GradedSession> graded = gradeAll(c);
        benchmark::DoNotOptimize(GradeCsv(graded, 5.0));
    }
}
BENCHMARK(BM_Grade200Sessions)->Unit(benchmark::kMillisecond);

// The class page of the 200 graded sessions.
void BM_ClassPage200Sessions(benchmark::State& state)
{
    // Graded before the loop, so only the page building is timed.
    const std::vector<GradedSession> graded = gradeAll(theClass());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = ClassPage(graded, 5.0);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ClassPage200Sessions)->Unit(benchmark::kMillisecond);

} // namespace
