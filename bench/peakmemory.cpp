// faunapad-peakmemory FOLDER [ELEMENT...]: starts the device in FOLDER, clicks the elements
// named, paints, and prints the process's peak resident memory in kibibytes.
#include "bench/benchdevice.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [ELEMENT...]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        faunapad::bench::CurrentFolder current(argv[1]);
        faunapad::bench::BenchDevice device;
        for (int i = 2; i < argc; ++i)
            device.clickAndPaint(argv[i]);
        std::printf("%ld\n", faunapad::bench::peakMemoryKiB());
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
