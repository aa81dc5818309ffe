/*
 * Numbers the loads and turns the recorded calls into text that tests can compare.
 */
#include "support/RecordingSoundControl.h"

namespace glimmer::testing {

std::int16_t RecordingSoundControl::LoadSound(const std::string& fileName) {
    // A failed load uses up no number: a success, a failure and a success return 1, 0 and 2.
    const std::int16_t buffer = unloadable.contains(fileName) ? 0 : nextBuffer_++;
    Record("LoadSound", buffer, 0, fileName);
    return buffer;
}

std::vector<std::string_view> RecordingSoundControl::Operations() const {
    std::vector<std::string_view> operations;
    for (const Call& call : calls) operations.push_back(call.operation);
    return operations;
}

std::vector<std::string> RecordingSoundControl::Lines(std::size_t from) const {
    std::vector<std::string> lines;
    // A start at or past the end gives an empty list, so a mark with no later calls is fine.
    for (std::size_t i = from; i < calls.size(); ++i) {
        const Call& call = calls[i];
        std::string line(call.operation);
        if (call.operation == "LoadSound")
            line += " " + call.fileName + " = " + std::to_string(call.buffer);
        else if (call.operation != "StopAllSounds")
            line += " " + std::to_string(call.buffer);
        // The value is written even when it is 0, as in "SetSoundOption 1 0".
        if (call.operation == "SetSoundVolume" || call.operation == "SetSoundOption")
            line += " " + std::to_string(call.value);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace glimmer::testing
