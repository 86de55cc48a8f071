#include <QCoreApplication>
#include <iostream>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return zw::cli::RunCli(args, {std::cout, std::cerr});
}
