#pragma once

#include <stdexcept>

// A palette file that could not be saved; the text names the file and the reason.
class SaveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
