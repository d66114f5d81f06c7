// The kinds of character on the floor. Skills and the routing of a dish are chosen by it.
#pragma once

namespace ladle::core {

enum class CharacterType {
  Worker = 0,  // a hired waiter or chef
  Player = 1,
  Helper = 2,
  Guest = 3,
  Car = 4,
  Balloon = 5,
  Vehicle = 6,
  Matrix = 7,
  SpecialWorker = 8,
  Pet = 9,
  Odin = 10,
};

}  // namespace ladle::core
