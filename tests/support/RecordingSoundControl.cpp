#include "support/RecordingSoundControl.h"

namespace glimmer::testing {

std::int16_t RecordingSoundControl::LoadSound(const std::string& fileName) {
    const std::int16_t buffer = nextBuffer_++;
    Record("LoadSound", buffer, 0, fileName);
    return buffer;
}

std::vector<std::string_view> RecordingSoundControl::Operations() const {
    std::vector<std::string_view> operations;
    for (const Call& call : calls) operations.push_back(call.operation);
    return operations;
}

}  // namespace glimmer::testing
