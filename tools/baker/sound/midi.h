// The one thing the baker must know about a score beyond its sound: where it ends.
#pragma once

#include <string_view>

/// The length in seconds of a standard MIDI file, to the nearest beat and without anything that rings on.
/// Throws when its tempo changes.
double MidiLength(std::string_view midi);
