// The names by which the game and the platform's native layer find each other.
#pragma once

namespace ladle::core {

inline constexpr char kBridgeClass[] = "com.littleladle.Bridge";
inline constexpr char kAnalyticsClass[] = "com.littleladle.Analytics";
inline constexpr char kSupportClass[] = "com.littleladle.Support";
// To whom the native layer addresses its answers.
inline constexpr char kBridgeReceiver[] = "NativeBridge";

}  // namespace ladle::core
