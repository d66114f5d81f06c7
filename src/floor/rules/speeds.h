// How fast each kind of actor goes in this restaurant, in units a second, before any equipment.
#pragma once

namespace ladle::floor {

float GetWaiterBaseSpeed();
float GetChefBaseSpeed();
float GetSpecialWorkerSpeed();
float GetGuestBaseSpeed();
float GetCarBaseSpeed();

}  // namespace ladle::floor
