#include "tools/layoutc/Layout.h"

#include <QFileInfo>
#include <QSaveFile>

#include <iostream>

/// Turns the layout description PAGE_CLASS.layout into a Qt Designer file.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: layoutc PAGE_CLASS.layout OUTPUT.ui\n";
        return 2;
    }

    QFile input(QFile::decodeName(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::cerr << argv[1] << ": error: " << qPrintable(input.errorString()) << '\n';
        return 1;
    }

    try {
        const layoutc::Page page = layoutc::parse(QString::fromUtf8(input.readAll()));
        QSaveFile output(QFile::decodeName(argv[2]));
        if (output.open(QIODevice::WriteOnly)) {
            output.write(layoutc::toDesignerFile(page, QFileInfo(input).baseName()));
            if (output.commit())
                return 0;
        }
        std::cerr << argv[2] << ": error: " << qPrintable(output.errorString()) << '\n';
    } catch (const layoutc::Error& error) {
        std::cerr << argv[1] << ':' << error.line << ": error: " << qUtf8Printable(error.reason) << '\n';
    }
    return 1;
}
