// faunapad-pack: scrambles files and builds runnable content folders for the device.

#include "decodefile.h"
#include "error.h"
#include "pack.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;

const char Usage[] =
    "Usage: faunapad-pack COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  scramble IN OUT   complement every byte of IN into OUT (the same command decodes)\n"
    "  build SRC DIR     make a runnable content folder DIR from the plain sources in SRC\n"
    "                    (SRC/faunapad.txt and the pictures in SRC/pictures)\n"
    "\n"
    "Options:\n"
    "  --help            show this text\n";

int usageError(const std::string &problem)
{
    std::cerr << "faunapad-pack: " << problem << "\n\n" << Usage;
    return UsageError;
}

int run(int argc, char *argv[])
{
    if (argc < 2)
        return usageError("a command is needed");
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << Usage;
        return Success;
    }
    if (command == "scramble" || command == "build") {
        if (argc != 4)
            return usageError(command + " takes two arguments");
        if (command == "scramble")
            faunapad::DecodeFile(argv[2], argv[3]);
        else
            faunapad::pack::buildContentFolder(argv[2], argv[3]);
        return Success;
    }
    return usageError("unknown command \u201c" + command + "\u201d");
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        return run(argc, argv);
    } catch (const std::exception &failure) {
        std::cerr << "faunapad-pack: " << failure.what() << '\n';
        return Failure;
    }
}
