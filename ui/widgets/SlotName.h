#pragma once

#include <QString>

// The one name of a slot wherever the program shows one: its place in its group and its slot
// number, such as "Spectrum 15 (slot 17)". The spectrum counts from the top of its column, the
// oscilloscope from the brightest trace. Throws std::out_of_range for a slot outside 1 to 23.
QString slotName(int slot);
