#pragma once

namespace glimmer {

// When the watcher starts the aquarium: once in each period of idleness that the session
// reports, while nobody holds an inhibitor and no aquarium runs. An aquarium that ends (on a key,
// or for any other reason) does not come back until the user has been active and then idle
// again; an inhibitor that goes while the session is still idle lets it start at once.
class IdlePeriod {
public:
    void SessionIdle() { idle_ = true; }
    void SessionActive() {
        idle_ = false;
        used_ = false;
    }
    void SetInhibited(bool inhibited) { inhibited_ = inhibited; }
    void AquariumStarted() {
        running_ = true;
        used_ = true;
    }
    void AquariumEnded() { running_ = false; }

    bool ShouldStart() const { return idle_ && !used_ && !inhibited_ && !running_; }
    bool AquariumRunning() const { return running_; }
    // Whether the session is idle and only an inhibitor keeps the aquarium down.
    bool HeldByInhibitor() const { return idle_ && !used_ && inhibited_ && !running_; }

private:
    bool idle_ = false;
    bool used_ = false;
    bool inhibited_ = false;
    bool running_ = false;
};

}  // namespace glimmer
