// vornik_bench editing|programs|transfers

#include "bench/Workloads.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // With no argument this is an empty text, which matches no group, so the program ends with 2
    // and measures nothing.
    const QString group = QApplication::arguments().value(1);
    if (group == "editing")
        CompareEditing();
    else if (group == "programs")
        ComparePrograms();
    else if (group == "transfers")
        CompareTransfers();
    else
        return 2;
    return 0;
}
