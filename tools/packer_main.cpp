// tarn-pack: writes an enciphered configuration into a copy of the launcher.

#include <iostream>

#include "platform/program_arguments.h"
#include "tools/packer_command.h"

int main(int argc, char** argv)
{
    return packer::runPackerCommand(platform::programArguments(argc, argv), std::cout, std::cerr);
}
