// Writes the bubbling sound the scene loops while it runs into the installation folder.
#include "BubbleSynth.h"
#include "WavFile.h"

#include "model/AssetNames.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <installation folder>\n";
        return 2;
    }
    try {
        const glimmer::art::Bubbling recipe;
        glimmer::art::WriteWav(std::filesystem::path(argv[1]) / glimmer::kBubbleSoundFile,
                               glimmer::art::SynthesizeBubbling(recipe), recipe.sampleRate);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
