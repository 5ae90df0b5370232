/*
 * Turns the command line into one of the commands or the window, and its outcome into an exit
 * status. runFormHost() parses the arguments once, answers help and version, then looks the first
 * word up in a table; a word that is no command is taken for the file to open. Each command first
 * refuses words and options it has no use for, then creates the kind of application object it
 * needs, and only then does its work. Bad input travels as a thrown Failure to the single catch in
 * runFormHost(), which prints it and returns 2.
 */
#include "host/cli/CommandLine.h"

#include "host/cli/Commands.h"
#include "host/core/Failure.h"
#include "host/core/Paper.h"
#include "host/window/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

// The usage text below promises these numbers to scripts, so the two have to change together.
enum ExitStatus { Success = 0, FormHasMessages = 1, BadInput = 2 };

const char* const usage = R"(Usage:
  formhost [FILE]
      Opens the window, with FILE if one is given.
  formhost list
      Prints the forms, with their pages and fields, as JSON.
  formhost run FORM [--load FILE] [--new-year] [--values FILE|-] [--save FILE]
      Loads, rolls over, applies the values, calculates, validates, files and saves, and prints the outcome as JSON.
  formhost render FORM [--load FILE] [--values FILE|-] --out DIR
      Writes a picture of each page into DIR.
  formhost --help | --version

Values are one JSON object, keyed by field name or by the name of a host input.
Exit status: 0; 1 when the form has validation messages; 2 for bad input.
)";

void print(const QByteArray& text)
{
    if (!std::cout.write(text.constData(), text.size()).flush())
        throw Failure("Cannot write to standard output.");
}

class Arguments
{
public:
    Arguments(int argc, char* argv[])
    {
        m_parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("version"),
                             QCommandLineOption("new-year")});
        for (const char* name : {"load", "values", "save", "out"})
            m_parser.addOption({name, {}, "path"});

        // arguments() needs a living application object, and Qt allows one at a time. This one
        // ends with the constructor, so that each command can create its own kind.
        const QCoreApplication localeAndCodec(argc, argv);
        if (!m_parser.parse(QCoreApplication::arguments()))
            throw Failure(m_parser.errorText() + " See formhost --help.");
    }

    QString word(int index) const { return m_parser.positionalArguments().value(index); }
    bool has(const char* option) const { return m_parser.isSet(option); }

    std::optional<QString> value(const char* option) const
    {
        // QCommandLineParser would quietly take the last of several values.
        if (m_parser.values(option).size() > 1)
            throw Failure(QString("--%1 is given more than once.").arg(option));
        return has(option) ? std::optional(m_parser.value(option)) : std::nullopt;
    }

    /// Refuses more words than that, and any other option.
    void allow(int wordCount, const QStringList& options = {}) const
    {
        // The message quotes the first word too many: with a wordCount of 2, `run A B` has three
        // words and is refused as "run B".
        if (m_parser.positionalArguments().size() > wordCount)
            throw Failure(QString("\"%1 %2\" is not understood. See formhost --help.").arg(word(0), word(wordCount)));
        for (const QString& option : m_parser.optionNames()) {
            if (!options.contains(option))
                throw Failure(QString("--%1 cannot be used here. See formhost --help.").arg(option));
        }
    }

    Request request() const
    {
        if (word(1).isEmpty())
            throw Failure(QString("formhost %1 needs a form. See formhost list.").arg(word(0)));
        return {word(1), value("load"), has("new-year"), value("values"), value("save")};
    }

private:
    QCommandLineParser m_parser;
};

void nameApplication()
{
    // QSettings finds the saved preferences under these two names, so a change here would lose
    // sight of them.
    QCoreApplication::setOrganizationName("Dalvenn");
    QCoreApplication::setApplicationName("formhost");
}

/// An application that can build and draw pages where there is no display.
std::unique_ptr<QApplication> offscreenApplication(int& argc, char* argv[])
{
    // Has to come before the QApplication, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for our own messages, and Qt has remarks on any machine without a desktop.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::cerr << qPrintable(text) << '\n';
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    usePaperLook();
    return application;
}

/// Qt aborts where it finds no display. Say so instead, naming the file: it may be a mistyped command.
std::unique_ptr<QApplication> windowApplication(const QString& file, int& argc, char* argv[])
{
    // Static because a message handler is a plain function pointer, so that its lambda can capture
    // nothing.
    static QString subject;
    subject = file.isEmpty() ? "the window" : file;
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type != QtFatalMsg)
                return;
            std::cerr << "formhost: There is no display on which to open " << qUtf8Printable(subject)
                      << ". See formhost --help for the commands.\n";
            // Leaves from inside the handler, since Qt aborts as soon as the handler of a fatal
            // message returns.
            std::_Exit(BadInput);
        });
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    usePaperLook();
    return application;
}

int list(const Arguments& arguments, int& argc, char* argv[])
{
    arguments.allow(1);
    const auto application = offscreenApplication(argc, argv);
    print(QJsonDocument(listForms()).toJson());
    return Success;
}

int run(const Arguments& arguments, int& argc, char* argv[])
{
    arguments.allow(2, {"load", "new-year", "values", "save"});
    // runForm() opens no pages, so this command needs no platform plugin.
    const QCoreApplication application(argc, argv);
    const QJsonObject report = runForm(arguments.request());
    print(QJsonDocument(report).toJson());
    // Messages do not stop the run: the report is printed, and any file asked for saved, before
    // the status becomes 1.
    return report["messages"].toArray().isEmpty() ? Success : FormHasMessages;
}

int render(const Arguments& arguments, int& argc, char* argv[])
{
    arguments.allow(2, {"load", "values", "out"});
    const Request request = arguments.request();
    const std::optional<QString> folder = arguments.value("out");
    if (!folder)
        throw Failure("formhost render needs --out DIR.");
    const auto application = offscreenApplication(argc, argv);
    renderForm(request, *folder);
    return Success;
}

int showWindow(const Arguments& arguments, int& argc, char* argv[])
{
    arguments.allow(1);
    const auto application = windowApplication(arguments.word(0), argc, argv);
    // Declared after the application, so that it is destroyed before it, as a widget must be.
    MainWindow window;
    window.show();
    if (!arguments.word(0).isEmpty())
        window.open(arguments.word(0));
    return QApplication::exec();
}

} // namespace

int runFormHost(int& argc, char* argv[])
{
#ifdef Q_OS_UNIX
    // A limit on file size and a closed pipe are failed writes like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
#endif
    nameApplication();
    try {
        const Arguments arguments(argc, argv);
        if (arguments.has("help") || arguments.has("version")) {
            print(arguments.has("help") ? usage : "formhost " DALVENN_VERSION "\n");
            return Success;
        }
        const std::map<QString, decltype(&run)> commands{{"list", list}, {"run", run}, {"render", render}};
        const auto command = commands.find(arguments.word(0));
        // `formhost lst` finds no command and tries to open a file named lst; a file named list
        // needs a path, as in ./list.
        return (command == commands.end() ? showWindow : command->second)(arguments, argc, argv);
    } catch (const Failure& failure) {
        std::cerr << "formhost: " << failure.what() << '\n';
        return BadInput;
    }
}
