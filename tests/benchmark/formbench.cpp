/*
 * Times opening, editing, filing and saving forms, and measures peak memory, with Google
 * Benchmark. The helpers prepare filled forms outside the timed part, and two shared routines,
 * measureOpening() and measureEdit(), do the timing for the page and edit benchmarks. The limits
 * in the labels are printed beside the results and compared with nothing. Registration order
 * matters, because the memory figure is the peak of the whole process.
 */
#include "forms/T1135New/TaxForm_T1135New.h"
#include "host/core/Paper.h"
#include "host/core/TaxFile.h"
#include "host/core/Values.h"
#include "tests/support/Gui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStackedWidget>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const QString foreignProperty = "T1135New";

/// The foreign property example, with every one of its 228 rows filled.
Values fullForeignProperty()
{
    // Starts from the example so that fields outside the numbered rows keep sensible values.
    Values values = example(foreignProperty);
    const auto driver = catalogueEntry(foreignProperty).makeDriver();
    // Matches names with one of these prefixes, more word characters and a row number at the end,
    // such as fld_ShareIncome_100.
    const QRegularExpression rowField(R"(^fld_(Fund|Share|Indebt|Interest|Prop|OtherProp)\w+_\d+$)");
    double amount = 1000;
    for (const CField* field : driver->data().fields()) {
        const QString name = field->name.c_str();
        if (name.contains(rowField) && field->kind() == FieldKind::Text)
            values[name] = name.contains("Country") ? "USA" : "Example Holdings & Co.";
        else if (name.contains(rowField))
            values[name] = amount += 17.31;
    }
    return values;
}

TaxFile allExamples()
{
    TaxFile file;
    for (const auto& [key, entry] : catalogue()) {
        // use() gives the driver that the values go into; the form is then calculated, so later
        // steps start from finished results.
        applyValues(example(key), file.use(key));
        file.form(key).calculate();
    }
    return file;
}

/// Values as a host that links the library would set them: by assignment, with no JSON in the way.
class Entries
{
public:
    // Converts the JSON values once, through a throwaway driver, and keeps what each field then
    // holds. The order is that of data() followed by inputs(), which the replay below relies on.
    Entries(const QString& key, const Values& values) : m_entry(catalogueEntry(key))
    {
        const auto driver = m_entry.makeDriver();
        applyValues(values, *driver);
        for (CTaxData_Form* form : {&driver->data(), &driver->inputs()}) {
            for (const CField* field : form->fields())
                m_values.push_back(field->toVariant());
        }
    }

    // Runs one whole filing on a fresh driver, so the cost of constructing the form is part of the
    // measurement.
    void constructCalculateValidateAndFile() const
    {
        const auto driver = m_entry.makeDriver();
        // One iterator runs on through both forms. It stays in step because the forms are visited
        // in the same order as in the constructor.
        auto value = m_values.begin();
        for (CTaxData_Form* form : {&driver->data(), &driver->inputs()}) {
            for (CField* field : form->fields())
                field->setVariant(*value++);
        }
        driver->calculate();
        // DoNotOptimize() keeps the compiler from dropping results that nobody reads.
        benchmark::DoNotOptimize(driver->messages());
        benchmark::DoNotOptimize(driver->efile());
        benchmark::DoNotOptimize(driver->xml());
    }

private:
    // A reference, so the catalogue's entry has to outlive this object.
    const CatalogueEntry& m_entry;
    std::vector<QVariant> m_values;
};

/// Reports what opening pages costs as a multiple of their bare setupUi(), which is all that constructing them does.
template <class Construct>
void measureOpening(benchmark::State& state, Construct construct)
{
    // Both sums run over the iterations. The timer isn't restarted between the two readings, so
    // `whole` includes `bare`.
    qint64 bare = 0;
    qint64 whole = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Parent of the new pages and local to the iteration: they are destroyed with it, after
        // the last reading of the timer, and the next iteration starts with none.
        QWidget owner;
        std::list<BaseTaxPage*> pages;
        QElapsedTimer timer;
        timer.start();
        construct(pages, &owner);
        bare += timer.nsecsElapsed();
        for (BaseTaxPage* page : pages) {
            page->AssociateFormData();
            page->GetDataFromDoc();
        }
        whole += timer.nsecsElapsed();
        // Takes effect for benchmarks registered with UseManualTime(); creating and destroying the
        // owner stays out of the figure.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    // If construction takes 10 ms and binding and loading another 4 ms, this reports 14 / 10 =
    // 1.4.
    state.counters["x_setupUi"] = double(whole) / double(bare);
}

/// From the key that finishes an edit until the page and the panes are drawn again.
void measureEdit(benchmark::State& state, const QString& key, const Values& values, const QString& editorName)
{
    OpenForm form(key, values);
    // Reveals and draws each page beforehand, so that the cost of a first showing doesn't end up
    // in the timed edits.
    for (QWidget* page : form.view().findChildren<BaseTaxPage*>()) {
        form.view().reveal(page);
        QApplication::processEvents();
    }
    QWidget* editor = form.widget(editorName);
    int amount = 5000;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // A new amount each time, 5001, then 5002, so that each edit really changes the field.
        // Typing is left out of the timing; the Return key that finishes the edit is in it.
        typeInto(editor, QString::number(++amount));
        QApplication::processEvents();
        state.ResumeTiming();
        press(Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents(); // the panes' own repaint
    }
    // Compares the last amount typed with the field, since an edit that went nowhere would look
    // very fast.
    if (form.fields()[editorName] != amount)
        state.SkipWithError("the edit did not reach its field");
    state.SetLabel("at most 5 ms");
}

/// First, so that the peak is its own.
void peakMemoryWithAllPagesOpen(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        TaxFile file = allExamples();
        applyValues(fullForeignProperty(), file.use(foreignProperty));
        QStackedWidget window;
        window.resize(1200, 900);
        window.show();
        // The window takes ownership of each view it is given, so the views and their pages pile
        // up until the iteration ends, which is the state to be measured.
        for (const QString& key : file.formsInUse()) {
            auto* view = new FormView(file.form(key));
            window.setCurrentIndex(window.addWidget(view));
            for (QWidget* page : view->findChildren<BaseTaxPage*>()) {
                view->reveal(page);
                QApplication::processEvents();
            }
        }
    }
    // Read after the window is gone, which does no harm: ru_maxrss is a high-water mark. Linux
    // gives it in kilobytes, so 102400 becomes 100 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["MB"] = double(usage.ru_maxrss) / 1024;
    state.SetLabel("at most 120 MB");
}

void openAllPages(benchmark::State& state)
{
    // Built once, outside the timing. Each iteration then collects the pages of the forms in use
    // in one list, so the ratio covers them together.
    TaxFile file = allExamples();
    measureOpening(state, [&](std::list<BaseTaxPage*>& pages, QWidget* owner) {
        for (const QString& key : file.formsInUse())
            file.form(key).data().getUIPages(pages, owner);
    });
    state.SetLabel("at most 1.5 x setupUi");
}

void openFirstPageOfFullT1135(benchmark::State& state)
{
    TaxFile file;
    FormDriver& driver = file.use(foreignProperty);
    applyValues(fullForeignProperty(), driver);
    driver.calculate();
    measureOpening(state, [&](std::list<BaseTaxPage*>& pages, QWidget* owner) {
        // Constructs the first tab directly instead of through getUIPages(), which keeps the
        // form's other pages out of the figure.
        pages.push_back(new TaxForm_T1135New_tab1(1, &driver.data(), owner));
    });
    state.SetLabel("at most 2 x setupUi");
}

void editFullT1135(benchmark::State& state)
{
    measureEdit(state, foreignProperty, fullForeignProperty(), "fld_ShareIncome_100");
}

void editT657(benchmark::State& state)
{
    measureEdit(state, "T657New", example("T657New"), "fld_FromSch3");
}

void fileFullT1135(benchmark::State& state)
{
    // The JSON values are converted here, before the loop, so the timing covers just the work on
    // the form.
    const Entries entries(foreignProperty, fullForeignProperty());
    for ([[maybe_unused]] const auto iteration : state)
        entries.constructCalculateValidateAndFile();
    state.SetLabel("at most 3 ms");
}

void fileAllExamples(benchmark::State& state)
{
    std::vector<Entries> examples;
    for (const auto& [key, entry] : catalogue())
        examples.emplace_back(key, example(key));
    for ([[maybe_unused]] const auto iteration : state) {
        // One iteration files the whole set, so the time reported is for the examples together,
        // not for one form.
        for (const Entries& entries : examples)
            entries.constructCalculateValidateAndFile();
    }
    state.SetLabel("at most 5 ms");
}

void saveAndLoadAllExamples(benchmark::State& state)
{
    // Calculated beforehand and never changed, so each iteration writes and reads the same
    // content.
    const TaxFile file = allExamples();
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(TaxFile::fromBytes(file.toBytes(), "memory"));
    state.SetLabel("at most 5 ms");
}

// A single iteration is enough, because a peak can't be measured again in the same process.
BENCHMARK(peakMemoryWithAllPagesOpen)->Iterations(1);
// Manual time is required here: measureOpening() reports the time of each iteration itself.
BENCHMARK(openAllPages)->UseManualTime();
BENCHMARK(openFirstPageOfFullT1135)->UseManualTime();
// Wall-clock time, since what counts is how long a user waits for the redrawn page.
BENCHMARK(editFullT1135)->UseRealTime();
BENCHMARK(editT657)->UseRealTime();
BENCHMARK(fileFullT1135);
BENCHMARK(fileAllExamples);
BENCHMARK(saveAndLoadAllExamples);

} // namespace

int main(int argc, char* argv[])
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    // Takes the benchmark's own options out of argv before Qt reads what is left.
    benchmark::Initialize(&argc, argv);
    QLoggingCategory::setFilterRules("default.warning=false"); // what the offscreen platform cannot do
    // Has to exist before any benchmark runs, because they create widgets. The logging filter is
    // set earlier so that it also covers start-up.
    const QApplication application(argc, argv);
    usePaperLook();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
