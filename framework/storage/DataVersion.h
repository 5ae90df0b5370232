#pragma once

/// The version of the oldest saved data, and of every field that states no other.
inline constexpr unsigned firstDataVersion = 65536;

/// The version that is saved today. Raise it with every change to what a form saves.
inline constexpr unsigned currentDataVersion = 66098;
