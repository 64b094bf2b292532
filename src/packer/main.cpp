/*
 * Runs the packer on the two folders given; the exit code is 2 for wrong usage, 1 after an
 * exception, else 0.
 */
#include "packer/Packer.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tarnox-pack ASSETS_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        VORN::Packer(argv[1], argv[2]).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
