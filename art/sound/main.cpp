// Writes the bubbling sound the scene loops while it runs.
#include "bubble_synth.hpp"
#include "wav_file.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <bubbles1.wav>\n";
        return 2;
    }
    try {
        const glimmer::art::Bubbling recipe;
        glimmer::art::writeWav(argv[1], glimmer::art::synthesizeBubbling(recipe), recipe.sampleRate);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
