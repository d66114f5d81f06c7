// What the game notes about its installation each time it starts.
#pragma once

namespace ladle::core {

// The first start stamps its time and takes the device's language; every start records the version.
void NoteStart();

}  // namespace ladle::core
