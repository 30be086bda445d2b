/*
 * Steps through a parsed recording one entry at a time, matching each thing the program does
 * against the next entry. Yield consumes the Input entries ahead of the next Yield entry,
 * performing each at its time, and stops on the Yield itself. Device, Load and Exit go through
 * Expect, which checks the entry's kind and that its time equals the reading the last yield or
 * input left. Running out of entries calls the ended hook, and any mismatch calls diverged; both
 * are followed by abort, so no method returns past either.
 */
#include "platform/tape/replay.h"

#include <cstdlib>

#include "platform/core/printable.h"

namespace platform::tape {
namespace {

// Names an entry for a divergence message; an input is quoted as a recording writes it, e.g. 'key
// Z'.
std::string Told(const RecordedEntry& entry) {
    switch (entry.kind) {
        case RecordedEntry::Kind::Yield:
            return "a yield";
        case RecordedEntry::Kind::Input:
            return "'" + InputText(entry.input) + "'";
        case RecordedEntry::Kind::Device:
            return "the sound device's opening";
        case RecordedEntry::Kind::Load:
            return "the load of " + entry.file;
        case RecordedEntry::Kind::Exit:
            return "the program's exit";
    }
    return {};
}

}  // namespace

Replay::Replay(Recording recording, Hooks hooks)
    : recording_(std::move(recording)), hooks_(std::move(hooks)) {}

// Null once every entry has been consumed; next_ only grows.
const RecordedEntry* Replay::Next() {
    if (next_ >= recording_.entries.size()) return nullptr;
    return &recording_.entries[next_];
}

void Replay::Diverged(const std::string& why) {
    // The message quotes the recording's own words: shown printable.
    hooks_.diverged(Printable(why));
    std::abort();  // the hook never returns
}

void Replay::Yield() {
    for (;;) {
        const RecordedEntry* entry = Next();
        if (!entry) {
            hooks_.ended();
            std::abort();  // the hook never returns
        }
        std::string at = "line " + std::to_string(entry->lineNumber) + ": ";
        if (entry->kind == RecordedEntry::Kind::Input) {
            // next_ advances before perform, so any yields made inside perform (a modal window's)
            // consume the entries after this input instead of meeting it again.
            ++next_;
            now_ = entry->time;
            hooks_.reach(now_);
            // The input may open a modal window, whose yields go on down the recording.
            std::string why = hooks_.perform(entry->input);
            if (!why.empty())
                Diverged(at + "'" + InputText(entry->input) + "' cannot apply: " + why);
            continue;
        }
        // A Device, Load or Exit entry before the next Yield means the program yielded where the
        // recording did something else.
        if (entry->kind != RecordedEntry::Kind::Yield) {
            Diverged(at + "the recording holds " + Told(*entry) + " where the program yields");
        }
        ++next_;
        // The yield's time is taken from the entry, not checked, and later Device and Load entries
        // are compared against it.
        now_ = entry->time;
        hooks_.reach(now_);
        return;
    }
}

const RecordedEntry& Replay::Expect(RecordedEntry::Kind kind, const std::string& what) {
    const RecordedEntry* entry = Next();
    if (!entry) {
        hooks_.ended();
        std::abort();
    }
    std::string at = "line " + std::to_string(entry->lineNumber) + ": ";
    if (entry->kind != kind) {
        Diverged(at + "the recording holds " + Told(*entry) + " where the program " + what);
    }
    // A load recorded at 1200 ms after a yield at 1000 ms diverges here, because no yield moved
    // the clock between them.
    if (entry->time != now_) {
        Diverged(at + "the recording holds " + Told(*entry) + " at " + std::to_string(entry->time) +
                 " ms, the program at " + std::to_string(now_));
    }
    ++next_;
    return *entry;
}

bool Replay::Device() {
    return Expect(RecordedEntry::Kind::Device, "opens the sound device").ok;
}

bool Replay::Load(const std::string& file) {
    const RecordedEntry& entry = Expect(RecordedEntry::Kind::Load, "loads " + file);
    // Expect checks only the kind and time; the file name must match as well.
    if (entry.file != file) {
        Diverged("line " + std::to_string(entry.lineNumber) + ": the recording loads " +
                 entry.file + " where the program loads " + file);
    }
    return entry.ok;
}

void Replay::Exit() {
    // A recording cut short may end anywhere, its exit included.
    if (!Next()) return;
    Expect(RecordedEntry::Kind::Exit, "ends");
}

}  // namespace platform::tape
