/*
 * Runs formhost as a separate process and judges it by its exit status, its two outputs and the
 * files it leaves. Status 0 is a run without complaint, 1 a form that has messages, and 2 a
 * refusal, which prints one line of error and nothing else. All slots work in one temporary
 * folder. initTestCase saves the file "example" there, and later slots load it, damage copies of
 * it or try to overwrite it, so it has to keep its bytes throughout.
 */
#include "framework/storage/MyDataStream.h"
#include "host/core/Catalogue.h"
#include "host/core/Files.h"
#include "tests/support/Forms.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Finished
{
    // The exit code, or -1 if the program crashed.
    int status;
    QByteArray output;
    QString errors;

    // Output that is no JSON gives an empty document, and so no fields, which then fails the
    // comparison in the calling slot.
    QJsonDocument json() const { return QJsonDocument::fromJson(output); }
    Values fields() const { return json()["fields"].toObject(); }
};

/// Runs a program with no display to be had.
Finished execute(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    // QT_QPA_PLATFORM goes too, because it would choose the platform plugin for the child whatever
    // displays there are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    // Gives the program the end of its input; with "--values -" it would otherwise wait for more.
    process.closeWriteChannel();
    // Lifts the usual limit of 30 seconds.
    process.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is given a status that no
    // test expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

Finished formhost(const QStringList& arguments, const QByteArray& input = {})
{
    return execute(FORMHOST, arguments, input);
}

// A failed check returns from this helper only. The test counts as failed, but the caller goes on
// with its next case.
void expectRefusal(const Finished& finished, const QString& culprit)
{
    QVERIFY2(finished.errors.contains(culprit), qPrintable(culprit + " is not named in: " + finished.errors));
    // One line break means one line of error, without a usage text or further warnings.
    QCOMPARE(finished.errors.count('\n'), 1);
    QCOMPARE(finished.output, "");
    QCOMPARE(finished.status, 2);
}

/// The file with another data version, and a checksum to match.
QByteArray withVersion(const QByteArray& file, quint32 version)
{
    // Written through MyDataStream so that the bytes have the same order as in the file.
    QByteArray number;
    MyDataStream(&number, QIODevice::WriteOnly) << version;
    // The version takes four bytes from offset 8, and the last 32 bytes are the SHA-256 of all
    // that precedes them. With the checksum renewed, only the version is left as a reason for
    // refusal.
    const QByteArray content = file.chopped(32).replace(8, 4, number);
    return content + QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // The bytes of "example" as first saved, to compare with and to make damaged copies from.
    QByteArray savedExample;

private slots:
    void initTestCase()
    {
        // The programs started later inherit this folder, so the plain file names in their
        // arguments lead here.
        QDir::setCurrent(folder.path());
        QCOMPARE(formhost({"run", "RC71", "--values", examplePath("RC71"), "--save", "example"}).status, 0);
        savedExample = readFile("example");
    }

    void everyExampleRunsAndEveryPageRenders()
    {
        const QJsonArray forms = formhost({"list"}).json().array();
        QCOMPARE(forms.size(), int(catalogue().size()));
        for (const QJsonValue& form : forms) {
            const QString key = form["form"].toString();
            const Finished finished = formhost({"run", key, "--values", examplePath(key)});
            QVERIFY2(finished.status == 0, qPrintable(key + finished.errors));
            // The run has to report as many fields as the list promises for the form.
            QCOMPARE(finished.fields().size(), form["fields"].toArray().size());

            QCOMPARE(formhost({"render", key, "--values", examplePath(key), "--out", "pages"}).status, 0);
            // Each page becomes a file of its own name; a missing or unreadable one gives a null
            // image.
            for (const QString& page : form["pages"].toVariant().toStringList())
                QVERIFY2(!QImage("pages/" + page + ".png").isNull(), qPrintable(page));
        }
    }

    void formWithMessagesIsStillPrintedAndSaved()
    {
        const Finished first = formhost({"run", "RC71", "--values", "-", "--save", "draft"},
                                        R"({"fld_6505_orig": 100.123456789012, "fld_name": "Zoë \ud83c\udf41"})");
        QCOMPARE(first.status, 1);
        QCOMPARE(first.json()["messages"].toArray().size(), 1);
        QVERIFY(first.json()["xml"].isNull());
        // The amount keeps all its digits; rounding to cents is left to the places that show it.
        QCOMPARE(first.fields()["fld_6505"], QJsonValue(100.123456789012));
        QCOMPARE(first.fields()["fld_name"], QJsonValue("Zoë \U0001F341"));
        // Equal output, byte for byte, shows that the file has kept everything the first run
        // printed, messages included.
        QCOMPARE(formhost({"run", "RC71", "--load", "draft"}).output, first.output);
        QVERIFY(!(QFile::permissions("draft") & (QFile::ReadGroup | QFile::ReadOther)));
    }

    void newYearComesBeforeTheValues()
    {
        // If the reset came after the values, it would wipe out the 3 again. The 3 in fld_d shows
        // that it survived, and the 0 in fld_6505 that the reset took place.
        const Finished next =
            formhost({"run", "RC71", "--load", "example", "--new-year", "--values", "-"}, R"({"fld_gst": 3})");
        EXPECT_VALUES(next.fields(), Values{{"fld_6505", 0}, {"fld_d", 3}, {"fld_code", "12345678"}});
    }

    void badValuesAreRefused()
    {
        // Each text comes with the word its error has to name. Field names are compared with case,
        // null is not taken for zero, and an amount has to lie inside the limit of 1e12. Broken
        // JSON is still traced to its field where there is one, as with 012, whose leading zero
        // JSON does not allow.
        const std::pair<const char*, const char*> cases[] = {
            {R"({"fld_nothing": 1})", "fld_nothing"},
            {R"({"fld_GST": 1})", "fld_GST"},
            {R"({"fld_gst": "1"})", "fld_gst"},
            {R"({"fld_gst": null})", "fld_gst"},
            {R"({"fld_gst": -1e12})", "fld_gst"},
            {R"({"fld_gst": 1e999})", "fld_gst"},
            {R"({"fld_name": 1})", "fld_name"},
            {R"({"fld_SIN": "12345678901"})", "fld_SIN"},
            {R"({"fld_ws_bESigned": 1})", "fld_ws_bESigned"},
            {R"({"fld_ws_ESignedDate": "2023-02-30T10:00:00"})", "fld_ws_ESignedDate"},
            {R"({"fld_ws_ESignedDate": "2023-02-03"})", "fld_ws_ESignedDate"},
            {R"({"fld_ws_ESignedDate": 5})", "fld_ws_ESignedDate"},
            {R"({"fld_gst": )", "JSON"},
            {R"({"fld_name": "C:\dir"})", "fld_name"},
            {R"({"fld_name": "a\ud800b"})", "fld_name"},
            {R"({"fld_name": "\ude00\ud83d"})", "fld_name"},
            {R"({"fld_gst": 012})", "fld_gst"},
            {"[]", "JSON"},
        };
        for (const auto& [values, culprit] : cases)
            expectRefusal(formhost({"run", "RC71", "--values", "-", "--save", "example"}, values), culprit);
        // Each refused run had also been told to save over this file, so values must be checked
        // before anything is written.
        QCOMPARE(readFile("example"), savedExample);
    }

    void badArgumentsAreRefused()
    {
        expectRefusal(formhost({"run", "T9999"}), "T9999");
        expectRefusal(formhost({"run"}), "form");
        expectRefusal(formhost({"run", "RC71", "--colour"}), "colour");
        expectRefusal(formhost({"run", "RC71", "--out", "x"}), "--out");
        expectRefusal(formhost({"run", "RC71", "--load", "absent"}), "absent");
        expectRefusal(formhost({"run", "RC71", "--save", "absent/file"}), "absent/file");
        expectRefusal(formhost({"render", "RC71"}), "--out");
        // "example" is a file, so no folder of that name can be made for the pages.
        expectRefusal(formhost({"render", "RC71", "--out", "example"}), "example");
        expectRefusal(formhost({"lsit"}), "lsit");
        // Here env sets DISPLAY again after execute has removed it, so the program finds a display
        // named but cannot reach it.
        expectRefusal(execute("env", {"DISPLAY=/absent:0", FORMHOST}), "display");
    }

    void damagedOrNewerFileIsRefused()
    {
        // Twenty bytes are fewer than the checksum alone takes. Trembley is as long as Tremblay,
        // so the size stays the same and only the checksum can tell.
        const std::pair<QByteArray, const char*> cases[] = {
            {"", "is not a Dalvenn file"},
            {savedExample.left(20), "is damaged"},
            {savedExample.chopped(1), "is damaged"},
            {savedExample + "x", "is damaged"},
            {QByteArray(savedExample).replace("Tremblay", "Trembley"), "is damaged"},
            {withVersion(savedExample, currentDataVersion + 1), "was saved by a newer version"},
        };
        for (const auto& [content, reason] : cases) {
            writePrivateFile("bad", content);
            expectRefusal(formhost({"run", "RC71", "--load", "bad"}), QString("bad ") + reason);
        }
        // The oldest version is still accepted, although the rest of the file was written by the
        // current one.
        writePrivateFile("older", withVersion(savedExample, firstDataVersion));
        QCOMPARE(formhost({"run", "RC71", "--load", "older"}).status, 0);
    }

    void writeThatFailsHalfWayLeavesTheEarlierFile()
    {
        // Some shells count the limit in blocks of 1024 bytes, so the file has to be larger than
        // that for the write to fail. Crossing the limit raises SIGXFSZ, which ends a process by
        // default; status 2 is reached only if the program survives the signal and sees the write
        // fail.
        QVERIFY(savedExample.size() > 1024);
        const QStringList before = QDir().entryList();
        // Files may grow to one block of 512 bytes.
        expectRefusal(execute("sh", {"-c", R"(ulimit -f 1; exec "$0" run RC71 --save example)", FORMHOST}), "example");
        QCOMPARE(readFile("example"), savedExample);
        // The same list of names shows that no half-written temporary file is left behind.
        QCOMPARE(QDir().entryList(), before);
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
